// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/model.h"

#include <array>
#include <cstdint>

namespace kolomir {

/// The six band counters of one draw, in half-number units: 2 for a number wholly inside a band,
/// 1 to each side for the shared numbers 8, 23 and 38, nothing for a number outside 1..45. The
/// order of the numbers does not matter.
std::array<std::int32_t, kBandCount> BandsOf(const DrawRow& numbers);

/// Sets all six BandCounters to BandsOf(numbers).
void CountBands(Model& model, const DrawRow& numbers);

} // namespace kolomir
