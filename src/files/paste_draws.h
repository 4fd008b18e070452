// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/date_text.h"
#include "files/draws_message.h"
#include "files/new_draw.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// What becomes of one pasted line.
enum class PasteStatus {
    Ignored,         ///< no digit: a heading or a remark
    Refused,         ///< not understood as a draw, or not a draw of the game
    New,             ///< a draw the history lacks: it is added
    Present,         ///< in the history with the same numbers: skipped
    Conflict,        ///< in the history with other numbers: not added
    RepeatedInPaste, ///< given on an earlier line with the same numbers: skipped
    ConflictInPaste, ///< given on another line with other numbers: neither is added
};

/// One line of the pasted text that is not blank, as understood.
struct PasteRow {
    std::int64_t line = 0; ///< 1-based, blank lines counted
    std::string text;      ///< the line as pasted, without its line end
    PasteStatus status = PasteStatus::Ignored;
    NewDraw draw;                 ///< as understood; all zero where nothing was
    std::optional<DrawDate> date; ///< where the line gave one
    std::vector<DrawsMessage> messages;
};

/// The pasted text against the history: every row, what is added, what would then be missing.
struct PastePreview {
    std::vector<PasteRow> rows;
    std::vector<NewDraw> toAdd;  ///< the draws of the New rows, by draw number
    std::vector<DrawRange> gaps; ///< draw numbers missing from 1..the highest, once added
    /// Why nothing can be added to this history, whatever the rows say.
    std::optional<DrawsMessage> blocked;
};

/// Text to parse from the bytes of a file or of standard input: UTF-16 (as the readers detect
/// it) turned into UTF-8, a UTF-8 byte-order mark dropped, anything else as it is.
std::string PasteTextFromBytes(std::string_view bytes);

/// Understands each line of a results page or a spreadsheet copied as text (UTF-8). A line holds,
/// in this order, either
/// - the draw number, a date, the six numbers;
/// - a date, the draw number, the six numbers;
/// - the draw number, the six numbers, and a date or none,
/// with words, tabs, commas, semicolons or blanks around them (a heading line, "№", "Тираж", a
/// time after the date are passed over) and anything after the six numbers (a bonus number, a
/// jackpot). The six numbers are the first six after the draw number and the date, and nothing
/// but separators may stand among them. A date is one of the forms MatchNumericDate takes
/// (a day and month without a year too), or a day, a month's name and maybe a four-digit year
/// (14 декабря 2026, 14 Dec 2026, Dec 14, 2026). Rows come back Ignored, Refused or New.
std::vector<PasteRow> ParsePastedLines(std::string_view text);

/// The pasted `text` against `history`: a draw held with the same numbers is skipped, one held
/// with other numbers is a conflict and is not added (the history keeps every byte, so only the
/// player can mend one or the other); the same among the pasted lines themselves.
PastePreview PreviewPaste(const HistoryIndex& history, std::string_view text);

} // namespace kolomir
