// Values kept by depth: only while a Fixed_Depth_Values lives, only for the generation that kept them, found by
// the exact bits of the depth, and never in place of another depth.

#include "pile/depth_memo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Start = Fixed_Depth_Values::Start;

TEST(DepthMemo, KeepsNothingOutsideAScope) {
    Depth_Memo<> memo;
    memo.Keep(12.0, {3.0, false});
    EXPECT_EQ(memo.Find(12.0), nullptr);
    const Fixed_Depth_Values fixed(Start::Fresh);
    EXPECT_EQ(memo.Find(12.0), nullptr);
}

TEST(DepthMemo, FindsAValueByTheExactDepthWithItsFlag) {
    const Fixed_Depth_Values fixed(Start::Fresh);
    Depth_Memo<> memo;
    memo.Keep(12.0, {3.0, true});
    memo.Keep(0.0, {5.0, false});
    ASSERT_NE(memo.Find(12.0), nullptr);
    EXPECT_EQ(memo.Find(12.0)->value, 3.0);
    EXPECT_TRUE(memo.Find(12.0)->flag);
    EXPECT_EQ(memo.Find(std::nextafter(12.0, 13.0)), nullptr);
    // -0 is not the depth 0 that was kept: the bits decide.
    EXPECT_EQ(memo.Find(-0.0), nullptr);
    EXPECT_EQ(memo.Find(0.0)->value, 5.0);
}

TEST(DepthMemo, AFreshScopeForgetsAndGivesTheEnclosingValuesBack) {
    Depth_Memo<> memo;
    const Fixed_Depth_Values outer(Start::Fresh);
    memo.Keep(24.0, {1.0, false});
    {
        const Fixed_Depth_Values inner(Start::Fresh);
        EXPECT_EQ(memo.Find(24.0), nullptr);
        memo.Keep(36.0, {2.0, false});
        EXPECT_EQ(memo.Find(36.0)->value, 2.0);
    }
    EXPECT_EQ(memo.Find(36.0), nullptr);
    // The outer value was not displaced: its set had room.
    ASSERT_NE(memo.Find(24.0), nullptr);
    EXPECT_EQ(memo.Find(24.0)->value, 1.0);
}

TEST(DepthMemo, AJoiningScopeSharesTheEnclosingValuesAndStartsItsOwnWithoutOne) {
    Depth_Memo<> memo;
    {
        const Fixed_Depth_Values outer(Start::Fresh);
        memo.Keep(24.0, {1.0, false});
        const Fixed_Depth_Values joined(Start::Join_Enclosing);
        EXPECT_EQ(memo.Find(24.0)->value, 1.0);
    }
    const Fixed_Depth_Values alone(Start::Join_Enclosing);
    EXPECT_EQ(memo.Find(24.0), nullptr);
    memo.Keep(24.0, {7.0, false});
    EXPECT_EQ(memo.Find(24.0)->value, 7.0);
}

TEST(DepthMemo, EveryNodeOfALongPileIsFoundOrComputedAgainNeverMistaken) {
    const Fixed_Depth_Values fixed(Start::Fresh);
    Depth_Memo<> memo;
    constexpr int Nodes = 505;
    const double h = 1200.0 / 500.0;
    for (int i = 0; i < Nodes; ++i) memo.Keep(i * h, {2.0 * i, false});
    int found = 0;
    for (int i = 0; i < Nodes; ++i) {
        const Depth_Value* kept = memo.Find(i * h);
        if (!kept) continue;
        ++found;
        EXPECT_EQ(kept->value, 2.0 * i) << i;
    }
    // Sets of four hold nearly every node; the rest are computed again.
    EXPECT_GE(found, Nodes * 98 / 100);
}

}  // namespace
