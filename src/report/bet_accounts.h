// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/model.h"
#include "report/bet_layout.h"
#include "report/bet_results.h"
#include "report/kernel.h"

#include <cstdint>
#include <vector>

namespace kolomir::detail {

/// The accounts of bets 0..betCount − 1 of `model`, laid out as `bets`, over draws 1..lastDraw:
/// the bitset bets counted by `kernel`, the side-path bets exactly, on `threads` threads (1 or
/// 2), then priced from the tables.
std::vector<BetResult> CountBetAccounts(const Model& model, const BetLayout& bets, Kernel kernel,
                                        int threads, std::int32_t lastDraw, std::int32_t betCount);

} // namespace kolomir::detail
