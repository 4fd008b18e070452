// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program-wide tables. One Model lives for the whole run of the program (the window or the
// command owns it); every table is reserved at full capacity when the Model is made and never
// grows, so a load or a check run allocates nothing here. Tests make a fresh Model of their own.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

namespace kolomir {

/// Prices, prizes, money totals and match counts: the 80-bit extended format.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Kolomir needs long double to be the 80-bit extended format (64-bit significand)");

inline constexpr std::int32_t kMaxDraws = 50000;  ///< draw numbers 1..50000
inline constexpr std::int32_t kBetSlots = 100001; ///< bet slots 0..100000
inline constexpr int kMinBetSize = 5;             ///< first row of the price tables
inline constexpr int kMaxBetSizeRow = 19;         ///< last row of the price tables
inline constexpr int kMaxMatches = 6;             ///< match counts 0..6
inline constexpr int kBandCount = 6;
inline constexpr int kHighestNumber = 45; ///< the game draws numbers 1..45

/// A fixed-capacity table indexed First..Last, zero-filled at creation; it never grows.
/// Like the original tables it does not check its index: writers keep within the range.
template <class T, int First, int Last> class Table {
public:
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;
    static constexpr std::size_t kCapacity = std::size_t(Last - First + 1);

    // Every element type here is plain data whose zero is all zero bits, so the storage comes
    // from calloc: the system hands out zeroed pages on first touch, and a short run never pays
    // for the rows it does not use (a page fault costs microseconds on a virtual machine).
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

    Table() : items_(static_cast<T*>(std::calloc(kCapacity, sizeof(T)))) {
        if (!items_)
            throw std::bad_alloc();
    }
    Table(const Table& other) : Table() {
        std::copy_n(other.items_.get(), kCapacity, items_.get());
    }
    Table& operator=(const Table& other) {
        std::copy_n(other.items_.get(), kCapacity, items_.get());
        return *this;
    }

    T& operator[](int i) { return items_[std::size_t(i - First)]; }
    const T& operator[](int i) const { return items_[std::size_t(i - First)]; }
    /// Zero-fills every entry again (start-of-program state).
    void Reset() { std::fill_n(items_.get(), kCapacity, T{}); }

private:
    struct Free {
        void operator()(T* items) const { std::free(items); }
    };
    std::unique_ptr<T[], Free> items_;
};

struct GameProfileRecord {
    std::int32_t NumbersDrawn = 0; ///< numbers in one draw and in one single ticket
    std::int32_t MaxBetSize = 0;   ///< most numbers one bet holds
};

/// The six drawn numbers of one draw, in the order the history line gave them.
using DrawRow = std::array<std::int32_t, 6>;

/// One bet: Size, then the number bytes at positions 1..20 (Numbers[p - 1] is position p).
struct BetRecord {
    std::uint8_t Size = 0;
    std::array<std::uint8_t, 20> Numbers{};

    std::uint8_t At(int position) const { return Numbers[std::size_t(position - 1)]; }
    bool operator==(const BetRecord&) const = default;
};
static_assert(sizeof(BetRecord) == 21);

/// The positions of `bet` a check compares: 1..Size, never past the record's last position.
inline int ComparedPositions(const BetRecord& bet) {
    return std::min(int(bet.Size), int(bet.Numbers.size()));
}

using MatchRow = std::array<Extended, kMaxMatches + 1>;

struct Model {
    GameProfileRecord GameProfile;
    Table<DrawRow, 1, kMaxDraws> DrawTable;
    std::int32_t DrawCount = 0;
    std::int32_t DrawCursor = 0;
    Table<BetRecord, 0, kBetSlots - 1> BetTable;
    /// The line of the bet list each bet of BetTable was read from, 1-based.
    Table<std::int64_t, 0, kBetSlots - 1> BetLines;
    std::int32_t BetCount = 0;
    MatchRow PrizeByMatches{};
    Table<Extended, kMinBetSize, kMaxBetSizeRow> BetCostTable;
    Table<MatchRow, kMinBetSize, kMaxBetSizeRow> BetPrizeTable;
    MatchRow Kols{};
    std::array<std::int32_t, kBandCount> BandCounters{};
};

/// Fixes the 6-of-45 game profile: six numbers drawn, bets of up to 19 numbers.
void SetGameProfile(Model& model);

} // namespace kolomir
