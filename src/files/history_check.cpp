// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/history_check.h"

#include "files/date_text.h"
#include "files/history_scan.h"
#include "files/new_draw.h"

#include <string>

namespace kolomir {

namespace {

using Id = DrawsMessageId;

// Checks a history while it is scanned and hands each finding to a callback as a DrawsMessage.
// ScanHistory passes lines, with what became of them, to Checker::Line, which reports those that
// were not stored and looks in the stored ones for dates, years, bad numbers and repeated draws.
// What only the whole scan can tell follows once it has ended: a failure of the reader, digits
// after an end mark, and missing draws. One line can give several findings.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsYear(std::int32_t value) {
    return value >= 1900 && value <= 2099;
}

// A date written in the line whose first digits are among the seven numbers the reader takes.
std::string DateAmongTheNumbers(std::string_view text) {
    int number = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsDigit(text[i]) || (i > 0 && IsDigit(text[i - 1])))
            continue;
        // Counts runs of digits from 0, the draw number, to 6, the last drawn number; the eighth
        // run ends the search. In "105 14.12.2026 3 8 21" run 1 starts a date, which is returned
        // as written.
        if (++number > 6)
            break;
        if (const auto date = MatchNumericDate(text, i, false); date && date->valid)
            return std::string(text.substr(i, date->length));
    }
    return {};
}

// A day, a month and a year as three numbers apart ("1 7 12 2002 10 23 29"), either way round.
std::string SpacedDate(const DrawRow& n) {
    // The year's range is needed besides IsRealDay, which would take the drawn numbers 7 12 21 for
    // a day of the year 21.
    const auto isDate = [](std::int32_t year, std::int32_t month, std::int32_t day) {
        return IsYear(year) && IsRealDay({year, month, day});
    };
    // In the example above, 1 is the draw number and n starts 7, 12, 2002: day, month, year. The
    // text keeps the order of the line.
    if (isDate(n[2], n[1], n[0]) || isDate(n[0], n[1], n[2]))
        return std::to_string(n[0]) + " " + std::to_string(n[1]) + " " + std::to_string(n[2]);
    return {};
}

class Checker {
public:
    explicit Checker(const std::function<void(const DrawsMessage&)>& found) : found_(found) {}

    void Line(const HistoryLines& line, std::optional<AddResult> stored) {
        const std::int64_t at = line.Number();
        // Before anything else of the line, as it explains the rest: the lines run together.
        if (line.CrAloneEndsLines())
            Add({.id = Id::HistoryCrAlone, .line = at});
        if (line.DigitsCutOff())
            Add({.id = Id::CheckCutByEndMark, .line = at});
        // No result means that the line was not taken as a draw, so there are no seven numbers to
        // look at below.
        if (!stored) {
            // Any digit the scan sees makes a number of it.
            if (line.Count() > 0)
                Add({.id = Id::CheckPassedOver, .line = at, .value = line.Count()});
            else if (!line.Blank())
                Add({.id = Id::CheckRemark, .line = at});
            return;
        }
        const LineNumbers& n = line.Numbers();
        // Refused draws leave here, before CheckRepeat, which uses the draw number as an index
        // into seen_.
        if (*stored == AddResult::DrawNumberOutOfRange)
            return Add({.id = Id::CheckDrawNumberNotStored, .line = at, .draw = n[0]});
        if (*stored == AddResult::DrawTableFull)
            return Add({.id = Id::CheckHistoryFull, .line = at});
        const NewDraw draw = {n[0], {n[1], n[2], n[3], n[4], n[5], n[6]}};
        CheckNumbers(line, draw);
        CheckRepeat(at, draw);
    }

    void Add(const DrawsMessage& message) {
        // A remark line still reaches the callback but is not counted, so the count can be lower
        // than the number of findings.
        problems_ += IsProblem(message.id) ? 1 : 0;
        found_(message);
    }
    std::int64_t Problems() const { return problems_; }

private:
    void CheckNumbers(const HistoryLines& line, const NewDraw& draw) {
        const std::int64_t at = line.Number();
        // The likeliest cause is reported alone: a date, else the first year, else each bad
        // number. Otherwise the 2026 of a date would be reported again as a number outside 1..45.
        std::string date = DateAmongTheNumbers(line.Text());
        if (date.empty())
            date = SpacedDate(draw.numbers);
        if (!date.empty())
            return Add({.id = Id::CheckDateAmongNumbers,
                        .line = at,
                        .draw = draw.draw,
                        .numbers = draw.numbers,
                        .text = date});
        for (const std::int32_t number : draw.numbers)
            if (IsYear(number))
                return Add({.id = Id::CheckYearAmongNumbers,
                            .line = at,
                            .draw = draw.draw,
                            .value = number});
        for (const DrawsMessage& problem : CheckDrawNumbers(draw)) {
            // The findings about a draw being added are renamed to the check's own ids, which
            // carry the line and the draw as well.
            const Id id =
                problem.id == Id::NumberRepeated ? Id::CheckNumberTwice : Id::CheckNumberOutOfRange;
            Add({.id = id, .line = at, .draw = draw.draw, .value = problem.value});
        }
    }

    void CheckRepeat(std::int64_t at, const NewDraw& draw) {
        if (seen_.size() <= std::size_t(draw.draw)) {
            // Room for every draw number at once: the pages are only touched as it fills.
            seen_.reserve(std::size_t(kMaxDraws) + 1);
            seen_.resize(std::size_t(draw.draw) + 1);
        }
        // Taken after the resize, which could have moved the elements. Draw 105 needs at least 106
        // slots, as slot 0 stays unused.
        Seen& before = seen_[std::size_t(draw.draw)];
        // Lines count from 1, so 0 marks a draw number not met yet.
        if (before.line != 0) {
            const bool same = SameNumbers(before.numbers, draw.numbers);
            Add({.id = same ? Id::CheckDrawRepeated : Id::CheckDrawRepeatedDiffers,
                 .line = at,
                 .draw = draw.draw,
                 .other = before.line,
                 .numbers = same ? DrawRow{} : before.numbers});
        }
        before = {at, draw.numbers};
    }

    struct Seen {
        std::int64_t line = 0;
        DrawRow numbers{};
    };
    std::vector<Seen> seen_; // by draw number, 1..50000
    // Only a reference: the caller's function must outlive the Checker.
    const std::function<void(const DrawsMessage&)>& found_;
    std::int64_t problems_ = 0;
};

} // namespace

HistoryCheckCount CheckHistory(ByteSource& source,
                               const std::function<void(const DrawsMessage&)>& found) {
    Checker checker(found);
    const HistoryScan scan =
        ScanHistory(source, [&checker](const HistoryLines& line, std::optional<AddResult> stored) {
            checker.Line(line, stored);
        });
    if (scan.failure)
        checker.Add(
            {.id = Id::CheckLoadEnds, .line = scan.failure->line, .text = scan.failure->message});
    if (scan.endMarkLine != 0 && scan.digitsUnread)
        checker.Add({.id = Id::CheckAfterEndMark, .line = scan.endMarkLine});
    std::vector<std::int32_t> draws;
    draws.reserve(scan.stored.size());
    for (const StoredDraw& stored : scan.stored)
        draws.push_back(stored.draw);
    // The file may hold its draws in any order, while a gap shows only between neighbours in
    // ascending order.
    std::sort(draws.begin(), draws.end());
    for (const DrawRange& gap : MissingDraws(draws))
        checker.Add({.id = Id::CheckGap, .draw = gap.first, .other = gap.last});
    return {scan.lines, std::int32_t(scan.stored.size()), checker.Problems()};
}

// Runs the same check over bytes in memory and collects the findings; the count of problems is not
// passed on.
HistoryCheck CheckHistory(std::string_view file) {
    HistoryCheck check;
    MemorySource source(file);
    const HistoryCheckCount count = CheckHistory(
        source, [&check](const DrawsMessage& finding) { check.findings.push_back(finding); });
    check.lines = count.lines;
    check.drawCount = count.drawCount;
    return check;
}

} // namespace kolomir
