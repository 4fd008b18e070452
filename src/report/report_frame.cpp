// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_frame.h"

#include "report/format_general.h"

#include <algorithm>

namespace kolomir {

namespace {

// Held back until this much has gathered, so that a stream writes it in few large pieces.
constexpr std::size_t kBigWinBlock = std::size_t(32) << 10;

// The bet in blue between parentheses, each number equal to a drawn one switched to red once for
// every drawn number it equals.
void AppendBetMarkup(std::string& text, const BetRecord& bet, const DrawRow& draw) {
    text += "[color=#4000FF](";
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
}

} // namespace

RunExtent ExtentOf(const Model& model) {
    // The loaders keep both counts within the tables; the clamps only make sure that no count
    // set by other means sends the run past them.
    return {std::clamp(model.DrawCursor - 1, 0, kMaxDraws),
            std::clamp(model.BetCount, 0, kBetSlots)};
}

RunExtent StartReport(Model& model, ReportSink& sink) {
    sink.Clear();
    model.Kols.fill(0);
    return ExtentOf(model);
}

void BigWinPrinter::Print(const BetRecord& bet, const DrawRow& draw, int matches) {
    if (!opened_) {
        text_.reserve(kBigWinBlock + 1024);
        text_ += '\n';
        opened_ = true;
    }
    text_ += "Комба ";
    AppendBetMarkup(text_, bet, draw);
    text_ += matches >= 4 ? " сорвала " : " выбила ";
    AppendDecimal(text_, matches);
    text_ += matches > 4 ? " совпадений!" : " совпадения!";
    switch (matches) {
    case 4:
        text_ += "!";
        break;
    case 5:
        text_ += "!!";
        break;
    case 6:
        text_ += "!!!! УРА!!! Я сорвал джекпот!!";
        break;
    default:
        break;
    }
    text_ += '\n';
    if (text_.size() >= kBigWinBlock)
        Flush();
}

void BigWinPrinter::Flush() {
    if (!text_.empty())
        sink_.PrintBlock(text_);
    text_.clear();
}

void PrintTotals(const Model& model, ReportSink& sink, std::int32_t betCount,
                 const PairCounts& pairs, std::string_view separator) {
    const Money expense = pairs.Expense(model);
    const Money income = pairs.Income(model);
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

void PrintKols(Model& model, ReportSink& sink, const PairCounts& pairs) {
    sink.Print("");
    sink.Print("Kols[]");
    std::string line;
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
