// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/draws_message.h"

namespace kolomir {

namespace {

std::string Numbers(const DrawRow& numbers) {
    std::string text;
    for (const std::int32_t number : numbers)
        text.append(text.empty() ? "" : " ").append(std::to_string(number));
    return text;
}

// "draw 5" or "draws 5 to 7".
std::string Draws(std::int64_t first, std::int64_t last) {
    if (first == last)
        return "draw " + std::to_string(first);
    return "draws " + std::to_string(first) + " to " + std::to_string(last);
}

} // namespace

bool IsProblem(DrawsMessageId id) {
    return id != DrawsMessageId::CheckRemark;
}

std::string EnglishText(const DrawsMessage& m) {
    using Id = DrawsMessageId;
    const std::string draw = std::to_string(m.draw);
    const std::string value = std::to_string(m.value);
    const std::string other = std::to_string(m.other);
    const std::string line = std::to_string(m.line);
    switch (m.id) {
    case Id::DrawNumberOutOfRange:
        return "The draw number " + (m.text.empty() ? draw : m.text) + " is outside 1.." +
               std::to_string(kMaxDraws) + ".";
    case Id::NumberOutOfRange:
        return "The number " + (m.text.empty() ? value : m.text) + " is outside 1..45.";
    case Id::NumberRepeated:
        return "The number " + value + " is given twice.";
    case Id::HistoryUnreadable:
        return "The history is not read past its line " + line + " (" + m.text +
               "), so a draw added to it would not be read. Mend that line first.";
    case Id::HistoryFull:
        return "The history already holds " + std::to_string(kMaxDraws) +
               " draws, the most Kolomir reads.";
    case Id::EncodingWouldChange:
        return "The new lines would change how the start of the history is read. Add them "
               "with a text editor.";
    case Id::DrawPresent:
        return "Draw " + draw + " is already in the history with the same numbers (line " + line +
               "): nothing to add.";
    case Id::DrawConflicts:
        return "Draw " + draw +
               " is already in the history with other numbers: " + Numbers(m.numbers) + " (line " +
               line + ").";
    case Id::DrawFillsGap:
        return "Draw " + draw + " is missing from the history, which goes up to draw " + other +
               ".";
    case Id::DrawLeavesGap:
        return "Draw " + draw + " is not the next one, " + other + ": " +
               Draws(m.other, m.draw - 1) + " would then be missing.";
    case Id::HistoryCrAlone:
        return "The history's lines end in CR alone, which Kolomir reads as one single line: "
               "save it with LF or CR LF line ends first.";
    case Id::PasteNoNumbers:
        return "No numbers: a heading or a remark.";
    case Id::PasteNoDrawNumber:
        return "No draw number stands before the six numbers.";
    case Id::PasteTooFewNumbers:
        return "Only " + value + (m.value == 1 ? " number follows" : " numbers follow") +
               " the draw number; a draw has six.";
    case Id::PasteTooManyNumbers:
        return value + " numbers stand together where a draw has six: which six is unclear.";
    case Id::PasteNumbersInterrupted:
        return "\"" + m.text + "\" stands among the six numbers.";
    case Id::PasteUnclearOrder:
        return value + " numbers stand before the date: which is the draw number is unclear.";
    case Id::PasteInvalidDate:
        return "\"" + m.text + "\" is written as a date, but there is no such day.";
    case Id::PasteUnclearYear:
        return "In \"" + m.text + "\" the last number may be a year or a drawn number.";
    case Id::PasteRepeated:
        return "Draw " + draw + " is given before, on line " + other + ", with the same numbers.";
    case Id::PasteConflicts:
        return "Draw " + draw + " is given on line " + other +
               " with other numbers: " + Numbers(m.numbers) + ".";
    case Id::PasteLineTooLong:
        return "The line is longer than " + value + " KiB: no results line is that long.";
    case Id::CheckLoadEnds:
        return m.text + ". Kolomir reads no line from here on.";
    case Id::CheckDrawNumberNotStored:
        return "The draw number " + draw + " is outside 1.." + std::to_string(kMaxDraws) +
               ": the line is skipped.";
    case Id::CheckHistoryFull:
        return "The history already holds " + std::to_string(kMaxDraws) +
               " draws: the line is skipped.";
    case Id::CheckPassedOver:
        return "The line holds " + value + (m.value == 1 ? " number" : " numbers") +
               ", fewer than a draw's seven, and is passed over.";
    case Id::CheckRemark:
        return "The line holds no number and is passed over.";
    case Id::CheckCutByEndMark:
        return "A byte 26 (end of file) inside the line hides the numbers after it.";
    case Id::CheckAfterEndMark:
        return "A byte 26 (end of file) ends the history here: the lines after it are not "
               "read.";
    case Id::CheckDateAmongNumbers:
        return "The date " + m.text + " stands among the numbers, so draw " + draw +
               " is read as " + Numbers(m.numbers) + ". Put the date at the end of the line.";
    case Id::CheckYearAmongNumbers:
        return "Draw " + draw + " holds " + value +
               ", which looks like a year: is a date between the draw number and the numbers?";
    case Id::CheckNumberOutOfRange:
        return "Draw " + draw + " holds " + value + ", outside 1..45.";
    case Id::CheckNumberTwice:
        return "Draw " + draw + " holds " + value + " twice.";
    case Id::CheckDrawRepeated:
        return "Draw " + draw + " again, with the same numbers as on line " + other +
               ". Each line counts as a draw, so the report takes one draw too many.";
    case Id::CheckDrawRepeatedDiffers:
        return "Draw " + draw + " again, with other numbers than on line " + other + " (" +
               Numbers(m.numbers) + "). The numbers of this line are read, and each line counts " +
               "as a draw, so the report takes one draw too many.";
    case Id::CheckGap: {
        std::string text = Draws(m.draw, m.other) + (m.draw == m.other ? " is" : " are");
        text[0] = 'D';
        return text + " missing.";
    }
    }
    return {};
}

} // namespace kolomir
