#pragma once

// The check run asks a MatchCounter for the match counts of all bets in one draw and writes the
// report from them, so a faster way of counting can replace the literal comparison without
// touching the report. Any counter must give exactly the counts of LiteralMatchCounter.

#include "model/model.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace kolomir {

/// Every equal pair of a bet number and a drawn number. A bet compares at most 20 positions with
/// six drawn numbers, so a count fits a byte.
using MatchCount = std::uint8_t;
static_assert(std::tuple_size_v<decltype(BetRecord::Numbers)> * std::tuple_size_v<DrawRow> <= 255);

/// The positions of `bet` a check compares: 1..Size, never past the record's last position.
inline int ComparedPositions(const BetRecord& bet) {
    return std::min(int(bet.Size), int(bet.Numbers.size()));
}

/// Counts the matches of a fixed set of bets, one draw at a time.
class MatchCounter {
public:
    virtual ~MatchCounter() = default;
    /// Takes bets 0..betCount − 1 of `model` for the draws that follow; the model must outlive
    /// the calls to Count and keep its bets unchanged meanwhile.
    virtual void Prepare(const Model& model, std::int32_t betCount) = 0;
    /// Writes the match count of bet b in `draw` to counts[b], for every prepared bet
    /// (`counts` holds exactly betCount entries).
    virtual void Count(const DrawRow& draw, std::span<MatchCount> counts) = 0;
};

/// Compares each bet number, as a value 0..255, with each full 32-bit drawn number: the reference
/// that every faster counter is measured against.
class LiteralMatchCounter final : public MatchCounter {
public:
    void Prepare(const Model& model, std::int32_t betCount) override;
    void Count(const DrawRow& draw, std::span<MatchCount> counts) override;

private:
    const Model* model_ = nullptr;
};

} // namespace kolomir
