// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/literal_check.h"

#include "report/count_bands.h"
#include "report/format_general.h"
#include "report/report_frame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kolomir {

// Counts pairs, not distinct numbers: a 7 standing twice in the bet gives two matches when 7 is
// drawn once.
int LiteralMatches(const BetRecord& bet, const DrawRow& draw) {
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
    return matches;
}

namespace {

// Makes one pass over the draws, filling the lines, the pair counts and, if wanted, the accounts
// together; the sections after the lines are printed from what that pass collected. A null
// `accounts` means that no accounts are kept.
void Run(Model& model, bool shablon, ReportSink& sink, std::string_view decimalSeparator,
         std::vector<BetResult>* accounts) {
    const RunExtent extent = StartReport(model, sink);
    const std::int32_t lastDraw = extent.lastDraw;
    const std::int32_t betCount = extent.betCount;

    // Stays empty without `accounts`, so each use below must be guarded by the same test.
    std::vector<BetResult> counted(accounts ? std::size_t(betCount) : 0);
    std::vector<int> counts(std::size_t(betCount), 0);
    PairCounts pairs;
    std::string line;
    for (std::int32_t draw = 1; draw <= lastDraw; ++draw) {
        const DrawRow& numbers = model.DrawTable[draw];
        line.clear();
        AppendDecimal(line, draw);
        line += ": ";
        for (std::int32_t slot = 0; slot < betCount; ++slot) {
            const BetRecord& bet = model.BetTable[slot];
            const int matches = LiteralMatches(bet, numbers);
            counts[std::size_t(slot)] = matches;
            if (accounts)
                detail::AddDraw(counted[std::size_t(slot)], matches, draw);
            // Counts of 0 and 1 leave no trace in the line, and the others follow one another
            // without a separator: bets matching 0, 3, 1 and 2 numbers add "32".
            if (matches >= 2)
                AppendDecimal(line, matches);
            // Takes every count, also those the line leaves out.
            pairs.Add(PriceRow(bet.Size), matches);
        }
        // Called even when the bands are not printed, because it works on the model, whose tables
        // must be the same after the run either way.
        CountBands(model, numbers);
        if (shablon) {
            line += ";; ";
            for (const std::int32_t band : model.BandCounters) {
                AppendDecimal(line, band);
                line += ", ";
            }
        }
        sink.Print(line);
    }

    PrintTotals(model, sink, betCount, pairs, decimalSeparator);
    // After the last draw, `counts` holds the latest draw's.
    if (lastDraw > 0) {
        BigWinPrinter bigWins(sink);
        for (std::int32_t slot = 0; slot < betCount; ++slot) {
            if (const int matches = counts[std::size_t(slot)]; matches >= 3)
                bigWins.Print(model.BetTable[slot], model.DrawTable[lastDraw], matches);
        }
        // Must come before PrintKols, so that no big win still held back lands after that section.
        bigWins.Flush();
    }
    PrintKols(model, sink, pairs);
    if (accounts) {
        // Pricing waits until every draw has been added. The caller's vector is replaced, not
        // appended to, and only here, so it keeps its old contents if an exception ends the run
        // earlier.
        detail::PriceBetResults(model, lastDraw, counted);
        *accounts = std::move(counted);
    }
}

} // namespace

void RunCheckLiteral(Model& model, bool shablon, ReportSink& sink,
                     std::string_view decimalSeparator) {
    Run(model, shablon, sink, decimalSeparator, nullptr);
}

void RunCheckLiteral(Model& model, bool shablon, ReportSink& sink, std::vector<BetResult>& bets,
                     std::string_view decimalSeparator) {
    Run(model, shablon, sink, decimalSeparator, &bets);
}

// Goes bet by bet where Run goes draw by draw, but each bet still meets the draws in ascending
// order, so AddDraw gets the same sequence of calls for it.
std::vector<BetResult> CheckBetsLiteral(const Model& model) {
    const RunExtent extent = ExtentOf(model);
    std::vector<BetResult> bets(std::size_t(extent.betCount));
    for (std::int32_t slot = 0; slot < extent.betCount; ++slot) {
        for (std::int32_t draw = 1; draw <= extent.lastDraw; ++draw)
            detail::AddDraw(bets[std::size_t(slot)],
                            LiteralMatches(model.BetTable[slot], model.DrawTable[draw]), draw);
    }
    detail::PriceBetResults(model, extent.lastDraw, bets);
    return bets;
}

} // namespace kolomir
