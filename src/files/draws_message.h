// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/model.h"
#include "text/texts.h"

#include <cstdint>
#include <string>

namespace kolomir {

/// What Kolomir tells the player about draws being added to the history, pasted or checked.
/// Each id names one sentence; the comment lists the fields of DrawsMessage it uses, so that a
/// catalogue can word it in any language from those values alone.
enum class DrawsMessageId {
    // The numbers of one draw.
    DrawNumberOutOfRange, ///< draw: the draw number, outside 1..50000; text: as written, if set
    NumberOutOfRange,     ///< value: a drawn number outside 1..45; text: as written, if set
    NumberRepeated,       ///< value: a drawn number given twice

    // Before a draw goes into the history.
    HistoryUnreadable,   ///< line, text: the reader stops at that line with that message
    HistoryFull,         ///< (none): the history already holds 50000 draws
    EncodingWouldChange, ///< (none): the new lines would change how the file's start is read
    DrawPresent,         ///< draw, line: already there with the same numbers
    DrawConflicts,       ///< draw, line, numbers: already there with these other numbers
    DrawFillsGap,        ///< draw, other: a missing draw below the highest one, `other`
    DrawLeavesGap,       ///< draw, other: beyond the next draw, `other`, leaving a gap
    HistoryCrAlone,      ///< (line): the lines end in CR alone, which the reader takes as one

    // A pasted line.
    PasteNoNumbers,          ///< (none): a heading or a remark, passed over
    PasteNoDrawNumber,       ///< (none): a date but no draw number before the numbers
    PasteTooFewNumbers,      ///< value: how many numbers follow the draw number
    PasteTooManyNumbers,     ///< value: how many numbers of 1..45 stand together, nine or more
    PasteNumbersInterrupted, ///< text: what stands among the six numbers
    PasteUnclearOrder,       ///< value: how many numbers stand before the date
    PasteInvalidDate,        ///< text: written as a date, but no such day
    PasteUnclearYear,        ///< text: a month's name followed by a two-digit number
    PasteRepeated,           ///< draw, other: given before on line `other`, the same numbers
    PasteConflicts,          ///< draw, other, numbers: given on line `other` with these numbers
    PasteLineTooLong,        ///< value: the longest line read, in KiB

    // The check of a history file; every one but CheckGap names its line.
    CheckLoadEnds,            ///< line, text: the reader's error; nothing after it is read
    CheckDrawNumberNotStored, ///< line, draw: outside 1..50000, so the line is skipped
    CheckHistoryFull,         ///< line: past 50000 draws, so the line is skipped
    CheckPassedOver,          ///< line, value: a line with digits but fewer than 7 numbers
    CheckRemark,              ///< line: a line without a digit (a note, not a problem)
    CheckCutByEndMark,        ///< line: digits after a byte 26 inside the line are not read
    CheckAfterEndMark,        ///< line: a byte 26 ends the history; digits follow unread
    CheckDateAmongNumbers,    ///< line, draw, text, numbers: the date and what is read instead
    CheckYearAmongNumbers,    ///< line, draw, value: a drawn number that looks like a year
    CheckNumberOutOfRange,    ///< line, draw, value
    CheckNumberTwice,         ///< line, draw, value
    CheckDrawRepeated,        ///< line, draw, other: the same numbers as line `other`
    CheckDrawRepeatedDiffers, ///< line, draw, other, numbers: line `other` had these numbers
    CheckGap,                 ///< draw, other: draws `draw`..`other` are missing
};

/// One message and its values. A field the id does not use is zero or empty.
struct DrawsMessage {
    DrawsMessageId id{};
    std::int64_t line = 0; ///< 1-based line of the history or of the pasted text
    std::int32_t draw = 0;
    std::int64_t value = 0;
    std::int64_t other = 0;
    DrawRow numbers{};
    std::string text{}; // "{}" lets g++ 12 take designated initializers that leave it out

    bool operator==(const DrawsMessage&) const = default;
};

/// False only for what the check notes without calling it a fault (a remark line).
bool IsProblem(DrawsMessageId id);

/// The message as a sentence in `language`, without its line number, which each front end shows
/// in its own way.
std::string DrawsText(const DrawsMessage& message, Language language = CurrentLanguage());
/// The message in English, as tests and logs name it.
std::string EnglishText(const DrawsMessage& message);

} // namespace kolomir
