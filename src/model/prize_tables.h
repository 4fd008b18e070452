// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/model.h"

#include <cstdint>

namespace kolomir {

/// 1 × 2 × … × n, by a running product; 1 when n ≤ 0.
Extended Factorial(std::int32_t n);

/// a × (a + 1) × … × b, by a running product; 1 when b < a.
Extended RangeProduct(std::int32_t a, std::int32_t b);

/// The number of ways to choose k of n (k first): 1 when k = n, 0 when n < k.
Extended Binomial(std::int32_t k, std::int32_t n);

/// Fills PrizeByMatches, BetCostTable and BetPrizeTable from the game profile;
/// the size-5 row stays 0.
void CalcPrizeTables(Model& model);

} // namespace kolomir
