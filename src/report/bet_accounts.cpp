// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bets' own accounts from the kernels: each thread takes a run of whole vectors of bets over
// every draw (generic/count_bets.h tells why that way round), and the bets off the bitsets are
// counted beside them the way the draw lines count them.

#include "report/bet_accounts.h"

#include "report/draw_kernels.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <thread>
#include <utility>

namespace kolomir::detail {

namespace {

DrawSlots SlotsOf(const Model& model, std::int32_t lastDraw) {
    DrawSlots draws;
    draws.lastDraw = lastDraw;
    const std::size_t padded = (std::size_t(lastDraw) + kDrawGroup - 1) / kDrawGroup * kDrawGroup;
    draws.rows.assign(padded, {});
    for (std::int32_t back = 0; back < lastDraw; ++back) {
        const DrawRow& numbers = model.DrawTable[lastDraw - back];
        auto& rows = draws.rows[std::size_t(back)];
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const std::int32_t n = numbers[k];
            rows[k] = std::uint8_t(n >= 1 && n < kNumberRows ? n : 0);
        }
    }
    return draws;
}

// The side-path bets of slots firstSlot..endSlot − 1, by the same rule as the kernels: draws from
// the latest back, a best count replaced only by a greater one.
void CountSideBets(const Model& model, const BetLayout& bets, std::size_t firstSlot,
                   std::size_t endSlot, std::int32_t lastDraw, BetResult* results) {
    std::vector<std::pair<BetResult*, const SideBet*>> mine;
    for (const SideWord& word : bets.sideWords) {
        std::size_t side = word.firstBet;
        for (std::uint64_t todo = word.mask; todo != 0; todo &= todo - 1, ++side) {
            const std::size_t slot = word.word * kWordBits + std::size_t(std::countr_zero(todo));
            if (slot >= firstSlot && slot < endSlot)
                mine.emplace_back(results + slot, &bets.sideBets[side]);
        }
    }
    for (const auto& [result, side] : mine) {
        result->draws = {};
        result->bestMatches = 0;
        result->bestDraw = lastDraw;
    }
    if (mine.empty())
        return;
    for (std::int32_t draw = lastDraw; draw >= 1; --draw) {
        const DrawnTimes times(model.DrawTable[draw]);
        for (const auto& [result, side] : mine) {
            const int matches = std::min(times.Matches(*side), kMaxMatches);
            ++result->draws[std::size_t(matches)];
            if (matches > result->bestMatches) {
                result->bestMatches = std::uint8_t(matches);
                result->bestDraw = draw;
            }
        }
    }
}

} // namespace

std::vector<BetResult> CountBetAccounts(const Model& model, const BetLayout& bets, Kernel kernel,
                                        int threads, std::int32_t lastDraw, std::int32_t betCount) {
    const auto slots = std::size_t(betCount);
    std::vector<BetResult> results(slots);
    if (lastDraw > 0 && betCount > 0) {
        const DrawSlots draws = SlotsOf(model, lastDraw);
        const BetsKernel count = BetsKernelFunction(kernel);
        const auto wholeVectors = [](std::size_t words) {
            return (words + kVectorWords - 1) / kVectorWords * kVectorWords;
        };
        const std::size_t words = wholeVectors(bets.order.Words());
        const auto work = [&](std::size_t firstWord, std::size_t endWord) {
            count(bets, draws, firstWord, endWord, betCount, results.data());
            CountSideBets(model, bets, firstWord * kWordBits, endWord * kWordBits, lastDraw,
                          results.data());
        };
        const std::size_t split = threads >= 2 ? wholeVectors(words / 2) : words;
        if (split == 0 || split >= words) {
            work(0, words);
        } else {
            std::exception_ptr failure;
            std::thread helper([&] {
                try {
                    work(split, words);
                } catch (...) {
                    failure = std::current_exception();
                }
            });
            try {
                work(0, split);
            } catch (...) {
                helper.join();
                throw;
            }
            helper.join();
            if (failure)
                std::rethrow_exception(failure);
        }
    }
    PriceBetResults(model, lastDraw, results);
    return results;
}

} // namespace kolomir::detail
