// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The check run written as plainly as it can be: every bet number compared with every drawn
// number, one draw at a time, one Print per line. The program never runs it on its own; it is the
// reference that the counting kernels are tested, fuzzed and benchmarked against, and the
// command runs it on request (KOLOMIR_KERNEL=literal) so that any report can be checked by hand.

#include "model/model.h"
#include "report/bet_results.h"
#include "report/report_sink.h"

#include <string_view>
#include <vector>

namespace kolomir {

/// Every equal pair of a bet number, as a value 0..255, and a full 32-bit drawn number.
int LiteralMatches(const BetRecord& bet, const DrawRow& draw);

/// The same report as RunCheck, and the same tables after it, counted by LiteralMatches.
void RunCheckLiteral(Model& model, bool shablon, ReportSink& sink,
                     std::string_view decimalSeparator = ".");

/// The same report, and each bet's own account in `bets`, counted bet by bet and draw by draw.
void RunCheckLiteral(Model& model, bool shablon, ReportSink& sink, std::vector<BetResult>& bets,
                     std::string_view decimalSeparator = ".");

/// Each bet's own account as RunCheckLiteral gives it, without the report.
std::vector<BetResult> CheckBetsLiteral(const Model& model);

} // namespace kolomir
