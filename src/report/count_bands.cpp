// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/count_bands.h"

namespace kolomir {

std::array<std::int32_t, kBandCount> BandsOf(const DrawRow& numbers) {
    std::array<std::int32_t, kBandCount> counters{};
    // The scale 1..45 is cut into six bands of 7.5 numbers: even bands span 7 numbers, odd bands
    // 8, and the first number of an odd band is the half it shares with the band before it.
    std::int32_t lower = 1;
    for (std::size_t band = 0; band < counters.size(); ++band) {
        const bool odd = band % 2 == 1;
        const std::int32_t upper = lower + 6 + (odd ? 1 : 0);
        for (const std::int32_t n : numbers) {
            if (odd && n == lower) {
                counters[band - 1] += 1;
                counters[band] += 1;
            } else if (lower <= n && n <= upper) {
                counters[band] += 2;
            }
        }
        lower = upper + 1;
    }
    return counters;
}

void CountBands(Model& model, const DrawRow& numbers) {
    model.BandCounters = BandsOf(numbers);
}

} // namespace kolomir
