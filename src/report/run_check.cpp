#include "report/run_check.h"

#include "report/count_bands.h"
#include "report/format_general.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace kolomir {

namespace {

__extension__ typedef unsigned __int128 Money;

constexpr int kPriceRows = kMaxBetSizeRow - kMinBetSize + 1;

// The readers never store a bet outside the price rows; should one get there anyway it is
// priced like a bet of five, which costs and wins nothing, rather than read past the tables.
int PriceRow(int size) {
    return size >= kMinBetSize && size <= kMaxBetSizeRow ? size : kMinBetSize;
}

// Kols and the prize rows stop at six matches; more can only come from a repeated number.
int CappedMatches(int matches) {
    return matches < kMaxMatches ? matches : kMaxMatches;
}

template <class Integer> void AppendDecimal(std::string& text, Integer value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

struct BigWin {
    std::string markup;
    std::int32_t matches;
};

std::string BetMarkup(const BetRecord& bet, const DrawRow& draw) {
    std::string text = "[color=#4000FF](";
    const int positions = ComparedPositions(bet);
    for (int position = 1; position <= positions; ++position) {
        const std::int32_t number = bet.At(position);
        const std::string_view separator = position < positions ? ", " : "";
        bool matched = false;
        for (const std::int32_t drawn : draw) {
            if (number != drawn)
                continue;
            matched = true;
            text += "[/color][color=#FF0000]";
            AppendDecimal(text, number);
            text += "[/color][color=#4000FF]";
            text += separator;
        }
        if (!matched) {
            AppendDecimal(text, number);
            text += separator;
        }
    }
    text += ")[/color]";
    return text;
}

std::string BigWinLine(const BigWin& win) {
    std::string line = "Комба ";
    line += win.markup;
    line += win.matches >= 4 ? " сорвала " : " выбила ";
    AppendDecimal(line, win.matches);
    line += win.matches > 4 ? " совпадений!" : " совпадения!";
    switch (win.matches) {
    case 4:
        line += "!";
        break;
    case 5:
        line += "!!";
        break;
    case 6:
        line += "!!!! УРА!!! Я сорвал джекпот!!";
        break;
    default:
        break;
    }
    return line;
}

// Every price and prize is a whole number, so the totals are kept as counts of bet and draw
// pairs per price row and match count, and multiplied out only at the end: exact at any size,
// where adding up in extended would start rounding past 2^64.
class PairCounts {
public:
    void Add(int priceRow, int matches) {
        ++cells_[std::size_t(priceRow - kMinBetSize)][std::size_t(CappedMatches(matches))];
    }

    std::uint64_t Kols(int matches) const {
        std::uint64_t total = 0;
        for (const auto& row : cells_)
            total += row[std::size_t(matches)];
        return total;
    }

    Money Expense(const Model& model) const {
        Money total = 0;
        for (int size = kMinBetSize; size <= kMaxBetSizeRow; ++size) {
            for (int matches = 0; matches <= kMaxMatches; ++matches)
                total += Money(Cell(size, matches)) * Whole(model.BetCostTable[size]);
        }
        return total;
    }

    Money Income(const Model& model) const {
        Money total = 0;
        for (int size = kMinBetSize; size <= kMaxBetSizeRow; ++size) {
            for (int matches = 0; matches <= kMaxMatches; ++matches)
                total += Money(Cell(size, matches)) *
                         Whole(model.BetPrizeTable[size][std::size_t(matches)]);
        }
        return total;
    }

private:
    std::uint64_t Cell(int size, int matches) const {
        return cells_[std::size_t(size - kMinBetSize)][std::size_t(matches)];
    }
    // The prize tables hold whole numbers below 2^48.
    static Money Whole(Extended price) { return Money(price); }

    std::array<std::array<std::uint64_t, kMaxMatches + 1>, kPriceRows> cells_{};
};

void PrintTotals(ReportSink& sink, std::int32_t betCount, Money expense, Money income,
                 std::string_view separator) {
    std::string line = "Ставок = ";
    AppendDecimal(line, betCount);
    sink.Print(line);
    // Both totals are whole numbers below 2^64, which extended holds exactly, so the profit is
    // exact too; only the return rounds.
    const Extended spent = Extended(expense);
    const Extended won = Extended(income);
    sink.Print("Расход = " + FormatGeneral(spent, separator));
    sink.Print("Доход = " + FormatGeneral(won, separator));
    sink.Print("Общая прибыль = " + FormatGeneral(won - spent, separator));
    if (expense == 0)
        sink.Print("Возврат, % = 0");
    else
        sink.Print("Возврат, % = " + FormatGeneral(won * 100 / spent, separator));
}

} // namespace

void RunCheck(Model& model, bool shablon, ReportSink& sink, std::string_view decimalSeparator) {
    LiteralMatchCounter counter;
    RunCheckWith(model, shablon, sink, decimalSeparator, counter);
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
    std::vector<BigWin> bigWins;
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
        if (draw == lastDraw) {
            for (std::size_t slot = 0; slot < counts.size(); ++slot) {
                if (counts[slot] >= 3)
                    bigWins.push_back(
                        {BetMarkup(model.BetTable[int(slot)], numbers), counts[slot]});
            }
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

    PrintTotals(sink, betCount, pairs.Expense(model), pairs.Income(model), decimalSeparator);

    if (!bigWins.empty()) {
        sink.Print("");
        for (const BigWin& win : bigWins)
            sink.Print(BigWinLine(win));
    }

    sink.Print("");
    sink.Print("Kols[]");
    for (int matches = 0; matches <= kMaxMatches; ++matches) {
        const std::uint64_t count = pairs.Kols(matches);
        model.Kols[std::size_t(matches)] = Extended(count);
        line.clear();
        AppendDecimal(line, matches);
        line += " = ";
        AppendDecimal(line, count);
        sink.Print(line);
    }
}

} // namespace kolomir
