#pragma once
// Values that depend only on a depth and the run's input, kept while the pile and the soil stay as they are:
// through a trial, and through the whole load-case loop, whose cases all run on one pile. Every pass asks
// again for the same node depths, so a value found once serves every later pass. Outside such a scope nothing
// is kept: callers that change the input between two calls (the readers, the analyses between their trials)
// always get fresh values.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// While one lives, values may be kept. A fresh one opens a new generation, so nothing kept before it is used
// again, and gives the enclosing generation back at its end; one that joins keeps the enclosing generation
// when there is one: its caller vouches that nothing changed since that one opened.
class Fixed_Depth_Values {
public:
    enum class Start { Fresh, Join_Enclosing };
    explicit Fixed_Depth_Values(Start start);
    ~Fixed_Depth_Values();
    Fixed_Depth_Values(const Fixed_Depth_Values&) = delete;
    Fixed_Depth_Values& operator=(const Fixed_Depth_Values&) = delete;

private:
    std::uint32_t enclosing_;
};

namespace depth_memo_detail {
inline std::uint32_t current_generation = 0;
}

// The generation of the Fixed_Depth_Values that lives now; 0 when none does.
inline std::uint32_t Fixed_Depth_Generation() { return depth_memo_detail::current_generation; }

// Values of a function of one number, found by the argument's exact bits and tagged with a generation: a value
// of another generation is never returned. Each argument has a set of four places; an argument that finds its
// set full of values of the generation is simply computed again.
template <typename Value, int Set_Bits>
class Kept_Values {
public:
    const Value* Find(double x, std::uint32_t generation) const {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
        for (const Entry& entry : sets_[Set_Of(bits)])
            if (entry.generation == generation && entry.bits == bits) return &entry.value;
        return nullptr;
    }

    void Keep(double x, std::uint32_t generation, const Value& value) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
        for (Entry& entry : sets_[Set_Of(bits)]) {
            if (entry.generation != generation) {
                entry = {bits, generation, value};
                return;
            }
        }
    }

private:
    struct Entry {
        std::uint64_t bits;
        std::uint32_t generation;  // 0: empty
        Value value;
    };

    static std::size_t Set_Of(std::uint64_t bits) {
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> (64 - Set_Bits));
    }

    std::array<std::array<Entry, 4>, std::size_t{1} << Set_Bits> sets_{};
};

// A value of depth and a flag that comes with it (a second result of the function, such as "the depth lies on
// a profile point").
struct Depth_Value {
    double value;
    bool flag;
};

// The kept values of one function of depth while a Fixed_Depth_Values lives.
template <typename Value = Depth_Value>
class Depth_Memo {
public:
    const Value* Find(double x) const {
        const std::uint32_t generation = Fixed_Depth_Generation();
        return generation == 0 ? nullptr : kept_.Find(x, generation);
    }

    void Keep(double x, const Value& value) {
        const std::uint32_t generation = Fixed_Depth_Generation();
        if (generation != 0) kept_.Keep(x, generation, value);
    }

private:
    // 512 sets of 4: the nodes of the longest pile and the printed depths.
    Kept_Values<Value, 9> kept_;
};
