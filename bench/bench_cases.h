// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The benchmark cases, the same on every machine: draws and bets of distinct numbers 1..45 from
// fixed seeds. Modulo draws are used instead of the standard distributions, whose algorithms
// differ between standard libraries.

#include "model/model.h"

#include <array>
#include <cstdint>
#include <random>

namespace kolomir::bench {

class Numbers {
public:
    explicit Numbers(std::uint32_t seed) : random_(seed) {}

    /// `count` distinct numbers 1..45 in the order drawn.
    std::array<std::int32_t, 19> Pick(std::uint32_t count) {
        std::array<std::int32_t, 45> pool{};
        for (std::int32_t n = 1; n <= 45; ++n)
            pool[std::size_t(n - 1)] = n;
        std::array<std::int32_t, 19> picked{};
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t j = i + Below(45 - i);
            std::swap(pool[i], pool[j]);
            picked[i] = pool[i];
        }
        return picked;
    }
    std::uint32_t Below(std::uint32_t bound) { return std::uint32_t(random_()) % bound; }

private:
    std::mt19937 random_;
};

/// Replaces the draws by `draws` random ones and sets DrawCursor past them.
inline void SetDraws(Model& model, std::int32_t draws, std::uint32_t seed) {
    Numbers numbers(seed);
    for (std::int32_t d = 1; d <= draws; ++d) {
        const auto picked = numbers.Pick(6);
        model.DrawTable[d] = {picked[0], picked[1], picked[2], picked[3], picked[4], picked[5]};
    }
    model.DrawCount = draws;
    model.DrawCursor = draws + 1;
}

/// Replaces the bets by `bets` random ones of sizes `fewest`..`most`.
inline void SetBets(Model& model, std::int32_t bets, std::uint32_t fewest, std::uint32_t most,
                    std::uint32_t seed) {
    Numbers numbers(seed);
    model.BetCount = 0;
    for (std::int32_t b = 0; b < bets; ++b) {
        const std::uint32_t size = fewest + numbers.Below(most - fewest + 1);
        const auto picked = numbers.Pick(size);
        BetRecord& bet = model.BetTable[model.BetCount++];
        bet = BetRecord{};
        bet.Size = std::uint8_t(size);
        for (std::uint32_t i = 0; i < size; ++i)
            bet.Numbers[i] = std::uint8_t(picked[i]);
    }
}

} // namespace kolomir::bench
