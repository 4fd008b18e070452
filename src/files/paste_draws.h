// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/date_text.h"
#include "files/draws_message.h"
#include "files/new_draw.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

/// One line of the pasted text that is not blank, as understood. A paste may hold a million:
/// a row keeps what its messages say, not the messages (PasteMessages).
struct PasteRow {
    std::int64_t line = 0; ///< 1-based, blank lines counted
    PasteStatus status = PasteStatus::Ignored;
    NewDraw draw;                 ///< as understood; all zero where nothing was
    std::optional<DrawDate> date; ///< where the line gave one
    /// Refused: why. Empty for every other status, which says why itself.
    std::vector<DrawsMessage> refusal;
    /// Present and Conflict: the history's line that holds the draw; RepeatedInPaste: the pasted
    /// line that gave it first; ConflictInPaste: a pasted line that gives it otherwise.
    std::int64_t otherLine = 0;
    /// Conflict and ConflictInPaste: the numbers of `otherLine`.
    DrawRow otherNumbers{};
};

/// What the preview says of `row`, in words: why it is refused, passed over, skipped or not
/// added; nothing for a new draw.
std::vector<DrawsMessage> PasteMessages(const PasteRow& row);

/// The pasted text against the history: every row, what is added, what would then be missing.
struct PastePreview {
    std::vector<PasteRow> rows;
    std::vector<NewDraw> toAdd;  ///< the draws of the New rows, by draw number
    std::vector<DrawRange> gaps; ///< draw numbers missing from 1..the highest, once added
    /// Why nothing can be added to this history, whatever the rows say.
    std::optional<DrawsMessage> blocked;
};

/// The longest pasted line that is read as a draw; a results line takes well under 1 KiB. A
/// longer one is refused unread (PasteLineTooLong), and kolomir-draws import stops at it: what
/// the bytes are is not worth holding them for.
inline constexpr std::size_t kLongestPastedLine = std::size_t(64) << 10;

/// Text to parse from the bytes of a file or of standard input: UTF-16 (as the readers detect
/// it) turned into UTF-8, a UTF-8 byte-order mark dropped, anything else as it is.
std::string PasteTextFromBytes(std::string_view bytes);

/// PasteTextFromBytes on bytes that come in pieces, as from a file or a pipe: the text of each
/// piece as soon as it can be told, holding at most the start that decides the encoding.
class PasteTextDecoder {
public:
    /// The text of `bytes`, the next piece, as far as it can be told yet. The view lasts until
    /// the next call.
    std::string_view Feed(std::string_view bytes);
    /// The rest of the text, once every piece is fed.
    std::string_view Finish();

private:
    std::string_view Decode(std::string_view bytes, bool last);

    std::string start_; // the first bytes, until they decide the encoding
    bool decided_ = false;
    bool utf16_ = false;
    bool little_ = false;
    std::string carry_; // an odd byte, or half a surrogate pair, of the piece before
    std::string out_;
};

/// Cuts text that comes in pieces into lines, as a clipboard or a file may end them: CR LF, LF
/// or CR. A line that lies whole in one piece is given as a view into it; only a line split
/// between pieces is copied, and no line is held longer than `longest` bytes.
class PasteLineSplitter {
public:
    /// Called with each line, without its line end, and its 1-based number; false stops the
    /// lines.
    using Visit = std::function<bool(std::string_view line, std::int64_t number)>;

    explicit PasteLineSplitter(std::size_t longest = std::string_view().max_size())
        : longest_(longest) {}

    /// Gives `visit` every line that `text`, the next piece, ends. False, and no more lines, once
    /// `visit` says so or a line grows longer than the longest: TooLong() tells which.
    bool Feed(std::string_view text, const Visit& visit);
    /// Gives `visit` the last line, where the text does not end with a line end; false as Feed.
    bool Finish(const Visit& visit);
    /// The 1-based number of the line that grew too long; 0 while none has.
    std::int64_t TooLong() const { return tooLong_; }

private:
    std::size_t longest_;
    std::string held_;     // the start of a line that the piece before did not end
    bool afterCr_ = false; // the piece before ended in CR: an LF first is its line end's rest
    std::int64_t number_ = 0;
    std::int64_t tooLong_ = 0;
};

/// Understands pasted lines one by one, as ParsePastedLines does, keeping its working memory
/// from one line to the next.
class PastedLineParser {
public:
    PastedLineParser();
    ~PastedLineParser();
    PastedLineParser(const PastedLineParser&) = delete;
    PastedLineParser& operator=(const PastedLineParser&) = delete;

    /// The row of `line`, line `number` of the text, without its line end; nothing for a blank
    /// line. A line longer than kLongestPastedLine is refused unread.
    std::optional<PasteRow> Parse(std::string_view line, std::int64_t number);

private:
    struct Scratch;
    std::unique_ptr<Scratch> scratch_;
};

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
///
/// A number is its digits, whatever their count: one too large for the game is refused and
/// named as written (leading zeros dropped), never cut to what fits. A minus sign, '-' or
/// U+2212, right before the digits of a number makes it negative (and so refused), unless it
/// follows a digit or a letter: "107 -1 -2" holds -1 and -2, while in "5-12-18", "2026-12-14",
/// "14-Dec-2026" and "1239 - 5 12" a dash only separates. A minus before a date is a separator
/// too. Lines end in CR LF, LF or CR.
std::vector<PasteRow> ParsePastedLines(std::string_view text);

/// What the pasted lines say of each draw number, gathered from every row before any row's
/// status is decided from it: the first line that gives a draw, and the first that gives it
/// with other numbers. Rows are counted in the order of their lines, then each is decided
/// (the same rows again, or the same lines parsed again: a paste read from a file is read
/// twice rather than held). At most 50,000 draw numbers are kept, whatever the rows.
class PasteTally {
public:
    /// Takes in a row as PastedLineParser gives it.
    void Count(const PasteRow& row);
    /// Gives `row`, as PastedLineParser gave it and counted before, its status against
    /// `history` and the other rows: a draw held with the same numbers is skipped, one held with
    /// other numbers is a conflict and is not added (the history keeps every byte, so only the
    /// player can mend one or the other); the same among the pasted rows themselves.
    void Decide(const HistoryIndex& history, PasteRow& row) const;
    /// Fills in the draws to add, the gaps and what blocks the history, from every row counted.
    void Complete(const HistoryIndex& history, PastePreview& preview) const;

private:
    struct Draw {
        std::int64_t firstLine = 0; // the first line that gives the draw
        DrawRow first{};
        std::int64_t otherLine = 0; // the first that gives other numbers; 0 for none
        DrawRow other{};
    };
    const Draw* Find(std::int32_t draw) const;

    std::vector<std::int32_t> slots_; // by draw number: 1 + the index in draws_, 0 for none
    std::vector<Draw> draws_;
};

/// The pasted `text` against `history`, as PasteTally decides each row. Set `stop` from any
/// thread to end it early, with a preview that means nothing.
PastePreview PreviewPaste(const HistoryIndex& history, std::string_view text,
                          const std::atomic<bool>* stop = nullptr);

} // namespace kolomir
