// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/scan_numbers.h"
#include "files/skipped_lines.h"
#include "files/text_encoding.h"
#include "model/model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// A history's lines as ReadCombs takes them, from the file's bytes in memory: the same choice
/// of bytes or UTF-16, the same line ends and end marks, the same number scan. Whatever is said
/// here of a line is what the reader does with it.
class HistoryLines {
public:
    /// Reads `file`, which must outlive this object.
    explicit HistoryLines(std::string_view file);

    /// Moves to the next line the reader takes; false once it stops, at the end of the text or
    /// at an end mark. Throws the ReadError the reader would, with the line's number: a number
    /// above 2147483647 among the first seven, or a line longer than the reader takes; and with
    /// line 0 for UTF-32 text, which the reader refuses.
    bool Next();

    /// The 1-based number of the current line.
    std::int64_t Number() const { return number_; }
    /// What the number scan sees of the line: up to a byte 26 or NUL, without CR bytes.
    std::string_view Text() const { return text_; }
    /// What a byte 26 inside the line cut off, up to the line end; empty when nothing was cut.
    std::string_view CutOff() const { return cutOff_; }
    /// How many numbers the scan took, at most NumbersDrawn + 1 = 7, and the numbers.
    int Count() const { return count_; }
    const LineNumbers& Numbers() const { return numbers_; }

    /// How the file's bytes are read.
    TextStart Start() const { return start_; }
    /// Once Next has returned false: the offset in the file's bytes where the reader stopped.
    /// The end of the text (before the odd last byte of a UTF-16 file), an end mark at a line's
    /// start, or the first 26 of a line whose cut-off part held the 26 that ended the reading.
    std::size_t StopOffset() const;
    /// Once Next has returned false: true when a line begins at StopOffset (a line end or the
    /// start of the text stands before it).
    bool StoppedAtLineStart() const { return stopAtLineStart_; }
    /// Once Next has returned false: the line where an end mark ended the reading (one past the
    /// last line read when the mark opened a line); 0 when it read to the end.
    std::int64_t EndMarkLine() const { return endMarkLine_; }
    /// Once Next has returned false: the text the reader never looked at, from the end mark on;
    /// empty when it read to the end.
    std::string_view Unread() const { return all_.substr(unreadFrom_); }

private:
    TextStart start_;
    std::string decoded_; // the text of a UTF-16 file as the reader sees it
    std::string_view all_;
    std::size_t pos_ = 0;
    bool stopped_ = false;
    std::size_t stop_ = 0; // in all_
    bool stopAtLineStart_ = true;
    std::size_t unreadFrom_ = 0;
    std::int64_t endMarkLine_ = 0;
    std::int64_t number_ = 0;
    std::string joined_; // a line's text when a CR stood inside it
    std::string_view text_;
    std::string_view cutOff_;
    LineNumbers numbers_{};
    int count_ = 0;
};

/// A draw the reader stores, in the order it stores them.
struct StoredDraw {
    std::int32_t draw = 0;
    DrawRow numbers{};
    std::int64_t line = 0;
};

/// A line of seven numbers that the reader skips, and why.
struct NotStoredLine {
    std::int64_t line = 0;
    std::int32_t draw = 0;
    AddResult why = AddResult::Stored;
};

/// Where and with which message the reader's load ends in an error.
struct LoadFailure {
    std::int64_t line = 0;
    std::string message;
};

/// What ReadCombs makes of a history file.
struct HistoryScan {
    TextStart start;
    std::vector<StoredDraw> stored; ///< DrawCount is stored.size()
    std::vector<NotStoredLine> notStored;
    std::optional<LoadFailure> failure;
    std::int64_t lines = 0;         ///< lines read, the failing one included
    std::size_t stopOffset = 0;     ///< HistoryLines::StopOffset, unless the load failed
    bool stoppedAtLineStart = true; ///< HistoryLines::StoppedAtLineStart
    std::int64_t endMarkLine = 0;   ///< HistoryLines::EndMarkLine
    bool digitsUnread = false;      ///< a digit stands in HistoryLines::Unread
};

/// Called for each line the reader takes, with what the reader did with it: nothing when it holds
/// fewer than seven numbers, else the result of storing it.
using HistoryLineVisitor =
    std::function<void(const HistoryLines& line, std::optional<AddResult> stored)>;

/// Reads a history file's bytes as ReadCombs does, and says what it stores, skips and where it
/// stops; `each` sees every line on the way.
HistoryScan ScanHistory(std::string_view file, const HistoryLineVisitor& each = {});

} // namespace kolomir
