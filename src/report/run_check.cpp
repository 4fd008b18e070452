#include "report/run_check.h"

#include "report/count_bands.h"
#include "report/report_lines.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kolomir {

void RunCheck(Model& model, bool shablon, ReportSink& sink, std::string_view decimalSeparator) {
    RunCheckWith(model, shablon, sink, decimalSeparator, CheckSettings{});
}

void RunCheckWith(Model& model, bool shablon, ReportSink& sink, std::string_view decimalSeparator,
                  MatchCounter& counter) {
    sink.Clear();
    model.Kols.fill(0);

    // The loaders keep both counts within the tables; the clamps only make sure that no count
    // set by other means sends the run past them.
    const std::int32_t lastDraw = std::clamp(model.DrawCursor - 1, 0, kMaxDraws);
    const std::int32_t betCount = std::clamp(model.BetCount, 0, kBetSlots);

    std::vector<std::uint8_t> priceRows(std::size_t(betCount), 0);
    for (std::int32_t slot = 0; slot < betCount; ++slot)
        priceRows[std::size_t(slot)] = std::uint8_t(PriceRow(model.BetTable[slot].Size));
    std::vector<MatchCount> counts(std::size_t(betCount), 0);
    counter.Prepare(model, betCount);

    PairCounts pairs;
    std::string line;
    for (std::int32_t draw = 1; draw <= lastDraw; ++draw) {
        const DrawRow& numbers = model.DrawTable[draw];
        counter.Count(numbers, counts);

        line.clear();
        AppendDecimal(line, draw);
        line += ": ";
        for (std::size_t slot = 0; slot < counts.size(); ++slot) {
            const int matches = counts[slot];
            if (matches >= 2)
                AppendDecimal(line, matches);
            pairs.Add(priceRows[slot], matches);
        }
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
        for (std::size_t slot = 0; slot < counts.size(); ++slot) {
            if (counts[slot] >= 3)
                bigWins.Print(model.BetTable[int(slot)], model.DrawTable[lastDraw], counts[slot]);
        }
        bigWins.Flush();
    }
    PrintKols(model, sink, pairs);
}

} // namespace kolomir
