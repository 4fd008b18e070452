/*
 * Counts matches by comparing every pair of numbers: Prepare keeps a pointer to the model and
 * Count reads the bets through it, so Prepare must come first.
 */
#include "report/match_counter.h"

namespace kolomir {

void LiteralMatchCounter::Prepare(const Model& model, std::int32_t /*betCount*/) {
    model_ = &model;
}

void LiteralMatchCounter::Count(const DrawRow& draw, std::span<MatchCount> counts) {
    // The span's length alone decides how many bets are counted; Prepare ignores its bet count.
    for (std::size_t slot = 0; slot < counts.size(); ++slot) {
        const BetRecord& bet = model_->BetTable[int(slot)];
        const int positions = ComparedPositions(bet);
        int matches = 0;
        for (int position = 1; position <= positions; ++position) {
            // Widened, not narrowed: a drawn 301 must not pass for a bet's 45.
            const std::int32_t number = bet.At(position);
            for (const std::int32_t drawn : draw) {
                if (number == drawn)
                    ++matches;
            }
        }
        counts[slot] = MatchCount(matches);
    }
}

} // namespace kolomir
