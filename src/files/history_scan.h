// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/byte_source.h"
#include "files/scan_numbers.h"
#include "files/skipped_lines.h"
#include "files/text_encoding.h"
#include "model/model.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// How much of a line's text HistoryLines keeps for a look at what stands among its numbers: the
/// seven numbers of any line a person writes stand well within it.
inline constexpr std::size_t kKeptLineBytes = 4096;

/// The line ends of the text the reader reads.
struct LineEnds {
    std::int64_t crLf = 0; ///< LF after a CR
    std::int64_t lf = 0;   ///< LF alone
    bool lastCrLf = false; ///< the last one is CR LF

    bool operator==(const LineEnds&) const = default;
};

/// A history's lines as ReadCombs takes them, read from a ByteSource a block at a time: the same
/// choice of bytes or UTF-16, the same line ends and end marks, the same number scan. It holds a
/// block and at most kKeptLineBytes of a line, whatever the file. Whatever is said here of a line
/// is what the reader does with it.
class HistoryLines {
public:
    /// Reads `source`, which must outlive this object; its first block decides how.
    explicit HistoryLines(ByteSource& source);
    ~HistoryLines();
    HistoryLines(const HistoryLines&) = delete;
    HistoryLines& operator=(const HistoryLines&) = delete;

    /// Moves to the next line the reader takes; false once it stops, at the end of the text or
    /// at an end mark, the rest of the source read by then. Throws the ReadError the reader would,
    /// with the line's number and without a path: a number above 2147483647 among the first
    /// seven, or a line longer than the reader takes; and with line 0 for UTF-32 text, which the
    /// reader refuses. A failure to read the source comes as its own ReadError, with a path.
    bool Next();

    /// The 1-based number of the current line.
    std::int64_t Number() const { return number_; }
    /// What the number scan sees of the line, up to a byte 26 or NUL, without CR bytes: its
    /// first kKeptLineBytes.
    std::string_view Text() const { return text_; }
    /// True when all the scan sees of the line, not only Text, is blanks and tabs, or nothing.
    bool Blank() const { return blank_; }
    /// True when a byte 26 inside the line cuts off digits from the scan, up to the line end.
    bool DigitsCutOff() const { return digitsCutOff_; }
    /// True when a CR stands inside what the scan sees, not only at its end: the reader drops it,
    /// and the digits on either side of it run together.
    bool CrInside() const { return crInside_; }
    /// How many numbers the scan took, at most NumbersDrawn + 1 = 7, and the numbers.
    int Count() const { return count_; }
    const LineNumbers& Numbers() const { return numbers_; }
    /// True on the first line when it is the whole text with CR bytes inside: the text of a file
    /// whose lines end in CR alone, which the reader takes as one line.
    bool CrAloneEndsLines() const;

    /// How the file's bytes are read.
    TextStart Start() const { return start_; }
    /// The line ends read so far; once Next has returned false, all of them up to StopOffset.
    const LineEnds& Ends() const { return ends_; }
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
    /// Once Next has returned false: true when a digit stands in the text the reader never
    /// looked at, from the end mark on.
    bool DigitsUnread() const { return digitsUnread_; }
    /// Once Next has returned false: the two units of the text before StopOffset, the nearest
    /// first, as the scan sees them (a UTF-16 unit beyond ASCII as a byte above 127); 0 where
    /// the text begins.
    std::array<char, 2> BeforeStop() const { return beforeStop_; }

private:
    bool Fill();
    std::size_t DecodeUtf16();
    std::uint64_t SkipHole();
    std::uint64_t Position(std::size_t at) const { return blockStart_ + at; }
    void ReadLine();
    void Take(const char* begin, const char* end);
    void StopAt(std::uint64_t at, bool lineStart, std::array<char, 2> before);
    void ReadRest();

    ByteSource& source_;
    TextStart start_;
    std::unique_ptr<char[]> buffer_; // a block of the text as the scan sees it
    std::vector<char> raw_;          // UTF-16 bytes waiting to be decoded
    std::size_t rawKept_ = 0;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t blockStart_ = 0; // the text's units before the block

    std::int64_t number_ = 0;
    LineNumbers numbers_{};
    NumberScan scan_; // into numbers_
    int count_ = 0;
    std::string text_;
    bool blank_ = true;
    bool textEnded_ = false; // a NUL ended what the scan sees
    bool pendingCr_ = false;
    bool crInside_ = false;
    bool digitsCutOff_ = false;

    LineEnds ends_;
    std::array<char, 2> lastUnits_{}; // the two units passed last, the nearest first
    std::array<char, 2> beforeMark_{};
    std::uint64_t markAt_ = 0; // the first 26 of the current line
    bool stopped_ = false;
    bool restRead_ = false;
    std::uint64_t stop_ = 0; // in the text's units
    bool stopAtLineStart_ = true;
    std::int64_t endMarkLine_ = 0;
    bool digitsUnread_ = false;
    std::array<char, 2> beforeStop_{};
};

/// A draw the reader stores, in the order it stores them.
struct StoredDraw {
    std::int32_t draw = 0;
    DrawRow numbers{};
    std::int64_t line = 0;
};

/// Where and with which message the reader's load ends in an error.
struct LoadFailure {
    std::int64_t line = 0;
    std::string message;
};

/// What ReadCombs makes of a history file.
struct HistoryScan {
    TextStart start;
    std::vector<StoredDraw> stored; ///< DrawCount is stored.size(), at most 50000
    std::int64_t notStored = 0;     ///< lines of seven numbers skipped (SkippedLines::Count)
    std::optional<LoadFailure> failure;
    std::int64_t lines = 0;           ///< lines read, the failing one included
    std::size_t stopOffset = 0;       ///< HistoryLines::StopOffset, unless the load failed
    bool stoppedAtLineStart = true;   ///< HistoryLines::StoppedAtLineStart
    std::int64_t endMarkLine = 0;     ///< HistoryLines::EndMarkLine
    bool digitsUnread = false;        ///< HistoryLines::DigitsUnread
    LineEnds lineEnds;                ///< up to stopOffset, or as far as a failed load read
    std::array<char, 2> beforeStop{}; ///< HistoryLines::BeforeStop
    /// The lines end in CR alone, so the reader takes the text as one line (CrAloneEndsLines);
    /// false when the load failed.
    bool crAlone = false;
};

/// Called for each line the reader takes, with what the reader did with it: nothing when it holds
/// fewer than seven numbers, else the result of storing it.
using HistoryLineVisitor =
    std::function<void(const HistoryLines& line, std::optional<AddResult> stored)>;

/// Reads a history from `source` as ReadCombs does, to the source's end, and says what it
/// stores, skips and where it stops; `each` sees every line on the way. Only a failure to read
/// the source is thrown; the reader's own errors end up in HistoryScan::failure.
HistoryScan ScanHistory(ByteSource& source, const HistoryLineVisitor& each = {});
/// The same over a history file's bytes in memory.
HistoryScan ScanHistory(std::string_view file, const HistoryLineVisitor& each = {});

} // namespace kolomir
