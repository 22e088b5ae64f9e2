#pragma once
// Fixed-size, bounds-checked tables for the shared records. Indices run from Lo to Hi inclusive (1-based by
// default, as the records are numbered); the per-node arrays run from -2 to 505. An index out of range is a
// defect: it never touches memory, it raises Index_Out_Of_Range, which LGO turns into internal error 999.

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <span>
#include <string>
#include <type_traits>

// Sets the values to zero, leaving unwritten the blocks that are all zero already: the pages of a large table
// that no call has used are never touched, and a table that a call used a little costs little to clear.
template <typename T, std::size_t N>
void Zero_Written_Blocks(std::array<T, N>& values) {
    static_assert(std::is_arithmetic_v<T>, "zero is all bits zero");
    constexpr std::size_t Block = 512 / sizeof(T);
    for (std::size_t first = 0; first < N; first += Block) {
        const std::size_t count = std::min(Block, N - first);
        const auto* bytes = reinterpret_cast<const unsigned char*>(values.data() + first);
        unsigned char set = 0;
        for (std::size_t k = 0; k < count * sizeof(T); ++k) set |= bytes[k];
        if (set != 0) std::fill_n(values.data() + first, count, T{});
    }
}

class Index_Out_Of_Range : public std::exception {
public:
    Index_Out_Of_Range(int index, int lo, int hi);
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

[[noreturn]] void Raise_Index_Out_Of_Range(int index, int lo, int hi);

template <typename T, int Hi, int Lo = 1>
class Table {
    static_assert(Hi >= Lo, "a table holds at least one entry");

public:
    static constexpr int First = Lo;
    static constexpr int Last = Hi;
    static constexpr int Size = Hi - Lo + 1;

    T& operator()(int i) { return data_[Offset(i)]; }
    const T& operator()(int i) const { return data_[Offset(i)]; }

    void Fill(const T& value) { data_.fill(value); }
    void Zero() { Zero_Written_Blocks(data_); }  // Fill(0) that skips what is zero already
    static constexpr bool Contains(int i) { return i >= Lo && i <= Hi; }
    // Every entry, for a loop that has checked its range once: entry i is element i - Lo.
    std::span<T, Size> Entries() { return data_; }
    std::span<const T, Size> Entries() const { return data_; }

private:
    static std::size_t Offset(int i) {
        if (i < Lo || i > Hi) Raise_Index_Out_Of_Range(i, Lo, Hi);
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Size> data_{};
};

// Two indices; the first varies fastest in the documentation's "(point, curve)" order but storage order
// does not matter to any caller.
template <typename T, int Hi1, int Hi2, int Lo1 = 1, int Lo2 = 1>
class Table2 {
public:
    static constexpr int First1 = Lo1, Last1 = Hi1, First2 = Lo2, Last2 = Hi2;

    T& operator()(int i, int j) { return data_[Offset(i, j)]; }
    const T& operator()(int i, int j) const { return data_[Offset(i, j)]; }
    void Fill(const T& value) { data_.fill(value); }
    void Zero() { Zero_Written_Blocks(data_); }  // Fill(0) that skips what is zero already

private:
    static constexpr int N1 = Hi1 - Lo1 + 1;
    static constexpr int N2 = Hi2 - Lo2 + 1;
    static std::size_t Offset(int i, int j) {
        if (i < Lo1 || i > Hi1) Raise_Index_Out_Of_Range(i, Lo1, Hi1);
        if (j < Lo2 || j > Hi2) Raise_Index_Out_Of_Range(j, Lo2, Hi2);
        return static_cast<std::size_t>(i - Lo1) + static_cast<std::size_t>(N1) * static_cast<std::size_t>(j - Lo2);
    }
    std::array<T, static_cast<std::size_t>(N1) * N2> data_{};
};

template <typename T, int Hi1, int Hi2, int Hi3>
class Table3 {
public:
    T& operator()(int i, int j, int k) { return data_[Offset(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return data_[Offset(i, j, k)]; }
    void Fill(const T& value) { data_.fill(value); }
    // The entries (1..Hi1, j, k), which lie together, for a loop that has checked its range once: entry
    // (i, j, k) is element i - 1.
    std::span<const T, Hi1> Column(int j, int k) const {
        return std::span<const T, Hi1>(&data_[Offset(1, j, k)], Hi1);
    }

private:
    static std::size_t Offset(int i, int j, int k) {
        if (i < 1 || i > Hi1) Raise_Index_Out_Of_Range(i, 1, Hi1);
        if (j < 1 || j > Hi2) Raise_Index_Out_Of_Range(j, 1, Hi2);
        if (k < 1 || k > Hi3) Raise_Index_Out_Of_Range(k, 1, Hi3);
        return static_cast<std::size_t>(i - 1) +
               static_cast<std::size_t>(Hi1) * (static_cast<std::size_t>(j - 1) +
                                               static_cast<std::size_t>(Hi2) * static_cast<std::size_t>(k - 1));
    }
    std::array<T, static_cast<std::size_t>(Hi1) * Hi2 * Hi3> data_{};
};

// Node 1 is the pile head, node Num_Nodes (at most 501) the tip; -2..0 and the entries past the tip hold the
// phantom nodes of the finite-difference scheme.
constexpr int Max_Node_Index = 505;
template <typename T>
using Node_Array = Table<T, Max_Node_Index, -2>;
