// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/history_scan.h"

#include "files/line_reader.h"
#include "files/read_error.h"
#include "files/read_message.h"

#include <algorithm>
#include <cstring>

namespace kolomir {

namespace {

constexpr char kEndOfFileMark = 26;
// The draw number and the six drawn numbers: NumbersDrawn + 1 of the game's profile.
constexpr int kDrawLineNumbers = 7;
// The reader's block: where it measures a line matters past 1 GiB, so the two read alike.
constexpr std::size_t kBlock = std::size_t(1) << 16;
static_assert(kBlock >= kSniffedBytes, "the encoding is chosen on one block");

const char* Find(const char* begin, const char* end, char byte) {
    return static_cast<const char*>(std::memchr(begin, byte, std::size_t(end - begin)));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool HasDigit(const char* begin, const char* end) {
    return std::find_if(begin, end, IsDigit) != end;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The two units last passed once [begin, end) is passed after `before`, the nearest first.
std::array<char, 2> After(std::array<char, 2> before, const char* begin, const char* end) {
    if (end - begin >= 2)
        return {end[-1], end[-2]};
    if (end - begin == 1)
        return {end[-1], before[0]};
    return before;
}

} // namespace

HistoryLines::HistoryLines(ByteSource& source)
    : source_(source), buffer_(new char[kBlock]), scan_(kDrawLineNumbers, numbers_) {
    // The reader decides on its whole first block, as a pipe may hand out a byte at a time.
    std::size_t got = 0;
    while (got < kSniffedBytes) {
        const std::size_t more = source_.Read(buffer_.get() + got, kSniffedBytes - got);
        if (more == 0)
            break;
        got += more;
    }
    start_ = DetectTextStart({buffer_.get(), got});
    if (start_.utf32)
        return; // Next refuses it, as the reader does
    if (start_.units == TextUnits::Bytes) {
        end_ = got;
        return;
    }
    raw_.resize(kBlock);
    std::memcpy(raw_.data(), buffer_.get() + start_.markBytes, got - start_.markBytes);
    rawKept_ = got - start_.markBytes;
    end_ = DecodeUtf16();
}

HistoryLines::~HistoryLines() = default;

std::size_t HistoryLines::DecodeUtf16() {
    const std::size_t units = rawKept_ / 2;
    Utf16UnitsToBytes(reinterpret_cast<const unsigned char*>(raw_.data()), units, start_.units,
                      buffer_.get());
    // A unit split between two reads waits for its second byte; an odd byte at the very end is
    // half a character, which the reader never sees.
    if (rawKept_ % 2 != 0)
        raw_[0] = raw_[rawKept_ - 1];
    rawKept_ %= 2;
    return units;
}

bool HistoryLines::Fill() {
    blockStart_ += end_;
    pos_ = 0;
    end_ = 0;
    if (start_.units == TextUnits::Bytes) {
        end_ = source_.Read(buffer_.get(), kBlock);
        return end_ > 0;
    }
    for (;;) {
        const std::size_t got = source_.Read(raw_.data() + rawKept_, raw_.size() - rawKept_);
        if (got == 0)
            return false;
        rawKept_ += got;
        end_ = DecodeUtf16();
        if (end_ > 0)
            return true;
    }
}

// Only at the end of a block. A hole reads as NUL bytes, so jumping over it changes nothing the
// reader sees; the reader does not jump in UTF-16 text.
std::uint64_t HistoryLines::SkipHole() {
    if (start_.units != TextUnits::Bytes)
        return 0;
    const std::uint64_t hole = source_.SkipHole();
    if (hole > 0) {
        blockStart_ += hole;
        lastUnits_ = {'\0', hole == 1 ? lastUnits_[0] : '\0'};
    }
    return hole;
}

std::size_t HistoryLines::StopOffset() const {
    return start_.units == TextUnits::Bytes ? std::size_t(stop_)
                                            : start_.markBytes + 2 * std::size_t(stop_);
}

bool HistoryLines::CrAloneEndsLines() const {
    return number_ == 1 && ends_.crLf + ends_.lf == 0 && crInside_;
}

void HistoryLines::StopAt(std::uint64_t at, bool lineStart, std::array<char, 2> before) {
    stopped_ = true;
    stop_ = at;
    stopAtLineStart_ = lineStart;
    beforeStop_ = before;
}

bool HistoryLines::Next() {
    if (start_.utf32)
        ThrowUtf32Refused();
    if (stopped_) {
        if (!restRead_)
            ReadRest();
        return false;
    }
    if (pos_ == end_ && !Fill()) {
        const std::uint64_t at = Position(pos_);
        StopAt(at, at == 0 || lastUnits_[0] == '\n', lastUnits_);
        restRead_ = true;
        return false;
    }
    if (buffer_[pos_] == kEndOfFileMark) {
        const std::uint64_t at = Position(pos_);
        StopAt(at, at == 0 || lastUnits_[0] == '\n', lastUnits_);
        endMarkLine_ = number_ + 1;
        ReadRest();
        return false;
    }
    ++number_;
    try {
        ReadLine();
    } catch (const ReadError& error) {
        if (!error.Path().empty())
            throw;
        throw ReadError(error.what(), {}, number_, error.Problem());
    }
    return true;
}

// As LineReader::ScanLine, step by step, keeping besides what the checks and the writing of new
// lines need to know of the line.
void HistoryLines::ReadLine() {
    scan_.Start();
    text_.clear();
    blank_ = true;
    textEnded_ = false;
    pendingCr_ = false;
    crInside_ = false;
    digitsCutOff_ = false;
    std::int64_t length = 0;
    bool cut = false; // a 26 inside the line: the rest up to the line end is passed over
    for (;;) {
        if (pos_ == end_ && (cut || scan_.Done())) {
            const std::uint64_t hole = SkipHole();
            length += std::int64_t(hole);
            // What the scan sees ends at the hole's first NUL.
            textEnded_ = textEnded_ || (hole > 0 && !cut);
        }
        if (length > kMaxLineBytes)
            ThrowLineTooLong();
        if (pos_ == end_ && !Fill())
            break;
        const char* begin = buffer_.get() + pos_;
        const char* end = buffer_.get() + end_;
        const char* lf = Find(begin, end, '\n');
        const char* stop = lf ? lf : end;
        length += stop - begin;
        if (length > kMaxLineBytes)
            ThrowLineTooLong();
        const char* mark = Find(begin, stop, kEndOfFileMark);
        if (mark && cut) {
            // A second 26 in the part passed over ends the reading after this line. New lines go
            // where the first one stands, so that the rest of the line stays unread behind them.
            digitsCutOff_ = digitsCutOff_ || HasDigit(begin, mark);
            StopAt(markAt_, false, beforeMark_);
            endMarkLine_ = number_;
            pos_ = std::size_t(mark + 1 - buffer_.get());
            break;
        }
        if (mark) {
            Take(begin, mark);
            cut = true;
            markAt_ = Position(std::size_t(mark - buffer_.get()));
            beforeMark_ = After(lastUnits_, begin, mark);
            const char* second = Find(mark + 1, stop, kEndOfFileMark);
            digitsCutOff_ = HasDigit(mark + 1, second ? second : stop);
            if (second) {
                StopAt(markAt_, false, beforeMark_);
                endMarkLine_ = number_;
                pos_ = std::size_t(second + 1 - buffer_.get());
                break;
            }
        } else if (!cut) {
            Take(begin, stop);
        } else if (!digitsCutOff_) {
            digitsCutOff_ = HasDigit(begin, stop);
        }
        lastUnits_ = After(lastUnits_, begin, stop);
        pos_ = std::size_t(stop - buffer_.get());
        if (lf) {
            ends_.lastCrLf = lastUnits_[0] == '\r';
            ++(ends_.lastCrLf ? ends_.crLf : ends_.lf);
            lastUnits_ = After(lastUnits_, lf, lf + 1);
            ++pos_;
            break;
        }
    }
    count_ = scan_.Finish();
}

// [begin, end) is a piece of what the scan sees of the line: before a 26, up to the line end.
void HistoryLines::Take(const char* begin, const char* end) {
    // The scan as the reader feeds it: every CR dropped, so the digits on its sides run together.
    for (const char* p = begin; p < end && !scan_.Done();) {
        const char* cr = Find(p, end, '\r');
        const char* stop = cr ? cr : end;
        scan_.Feed({p, std::size_t(stop - p)});
        p = cr ? cr + 1 : end;
    }
    if (textEnded_)
        return;
    if (const char* nul = Find(begin, end, '\0')) {
        end = nul;
        textEnded_ = true;
    }
    const char* p = begin;
    // Byte by byte while the kept text or its blankness can change; past that, a CR inside the
    // text is all there is left to find.
    for (; p < end && (blank_ || text_.size() < kKeptLineBytes); ++p) {
        if (*p == '\r') {
            pendingCr_ = true;
            continue;
        }
        crInside_ = crInside_ || pendingCr_;
        pendingCr_ = false;
        blank_ = blank_ && IsBlank(*p);
        if (text_.size() < kKeptLineBytes)
            text_ += *p;
    }
    while (p < end && !crInside_) {
        if (pendingCr_) {
            crInside_ = *p != '\r';
            ++p;
            continue;
        }
        const char* cr = Find(p, end, '\r');
        if (!cr)
            break;
        pendingCr_ = true;
        p = cr + 1;
    }
}

// The text behind an end mark is never the reader's, but a digit in it tells of lines lost to
// it; and every byte of the source is read, so that whoever watches it sees the whole file.
void HistoryLines::ReadRest() {
    restRead_ = true;
    do {
        digitsUnread_ = digitsUnread_ || HasDigit(buffer_.get() + pos_, buffer_.get() + end_);
        pos_ = end_;
        SkipHole();
    } while (Fill());
}

HistoryScan ScanHistory(ByteSource& source, const HistoryLineVisitor& each) {
    HistoryScan scan;
    HistoryLines lines(source);
    scan.start = lines.Start();
    bool crAlone = false;
    try {
        while (lines.Next()) {
            std::optional<AddResult> result;
            if (lines.Count() == kDrawLineNumbers) {
                // As AddComb stores a draw: only rows 1..50000, and never past 50000 draws.
                const LineNumbers& n = lines.Numbers();
                if (n[0] < 1 || n[0] > kMaxDraws)
                    result = AddResult::DrawNumberOutOfRange;
                else if (scan.stored.size() >= std::size_t(kMaxDraws))
                    result = AddResult::DrawTableFull;
                else
                    result = AddResult::Stored;
                if (*result == AddResult::Stored)
                    scan.stored.push_back(
                        {n[0], {n[1], n[2], n[3], n[4], n[5], n[6]}, lines.Number()});
                else
                    ++scan.notStored;
            }
            crAlone = crAlone || lines.CrAloneEndsLines();
            if (each)
                each(lines, result);
        }
    } catch (const ReadError& error) {
        if (!error.Path().empty())
            throw; // the file could not be read, which says nothing of its text
        scan.failure = LoadFailure{error.Line(), ReadErrorText(error)};
        scan.lines = error.Line();
        scan.lineEnds = lines.Ends();
        return scan;
    }
    scan.lines = lines.Number();
    scan.stopOffset = lines.StopOffset();
    scan.stoppedAtLineStart = lines.StoppedAtLineStart();
    scan.endMarkLine = lines.EndMarkLine();
    scan.digitsUnread = lines.DigitsUnread();
    scan.lineEnds = lines.Ends();
    scan.beforeStop = lines.BeforeStop();
    scan.crAlone = crAlone;
    return scan;
}

HistoryScan ScanHistory(std::string_view file, const HistoryLineVisitor& each) {
    MemorySource source(file);
    return ScanHistory(source, each);
}

} // namespace kolomir
