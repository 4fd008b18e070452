// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/line_reader.h"

#include "files/read_error.h"
#include "files/text_encoding.h"

#include <cstring>
#include <utility>

namespace kolomir {

namespace {

constexpr char kEndOfFileMark = 26;
constexpr std::size_t kBufferSize = 1 << 16;
static_assert(kBufferSize >= kSniffedBytes, "the encoding is chosen on one block");

const char* Find(const char* begin, const char* end, char byte) {
    return static_cast<const char*>(std::memchr(begin, byte, std::size_t(end - begin)));
}

// The file as the reader names its failures: in the player's words.
InputFile Open(const std::string& path) {
    try {
        return InputFile(path);
    } catch (const FileError& error) {
        ThrowReadError(error);
    }
}

} // namespace

void ThrowLineTooLong() {
    throw ReadError("Line longer than " + std::to_string(kMaxLineBytes >> 30) +
                        " GiB; this is not a text file",
                    {}, 0, ReadProblem::LineTooLong);
}

// Not zero-filled: a short file's read touches only the pages it fills.
LineReader::LineReader(std::string path)
    : path_(std::move(path)), lock_(LockToRead(path_)), file_(Open(path_)),
      buffer_(new char[kBufferSize]) {}

LineReader::~LineReader() = default;

void LineReader::Close() {
    try {
        file_.Close();
    } catch (const FileError& error) {
        ThrowReadError(error);
    }
    lock_.Release();
}

std::size_t LineReader::ReadSome(char* into, std::size_t size) {
    try {
        return file_.Read(into, size);
    } catch (const FileError& error) {
        ThrowReadError(error);
    }
}

void LineReader::ChooseEncoding() {
    std::size_t got = 0;
    // The whole first block, not the first read: a pipe may hand out a byte at a time, and a
    // list that opens with a page of Russian shows what it is only further on.
    while (got < kSniffedBytes) {
        const std::size_t more = ReadSome(buffer_.get() + got, kSniffedBytes - got);
        if (more == 0)
            break;
        got += more;
    }
    const TextStart start = DetectTextStart({buffer_.get(), got});
    if (start.utf32)
        ThrowUtf32Refused(path_);
    units_ = start.units;
    pos_ = 0;
    if (units_ == TextUnits::Bytes) {
        end_ = got;
        return;
    }
    raw_.resize(kBufferSize);
    std::memcpy(raw_.data(), buffer_.get() + start.markBytes, got - start.markBytes);
    rawKept_ = got - start.markBytes;
    end_ = DecodeUtf16();
}

std::size_t LineReader::DecodeUtf16() {
    const std::size_t units = rawKept_ / 2;
    Utf16UnitsToBytes(reinterpret_cast<const unsigned char*>(raw_.data()), units, *units_,
                      buffer_.get());
    // A unit split between two reads waits for its second byte.
    if (rawKept_ % 2 != 0)
        raw_[0] = raw_[rawKept_ - 1];
    rawKept_ %= 2;
    return units;
}

bool LineReader::Fill() {
    pos_ = 0;
    end_ = 0;
    if (!units_) {
        ChooseEncoding();
        if (end_ > 0 || units_ == TextUnits::Bytes)
            return end_ > 0;
    }
    if (units_ == TextUnits::Bytes) {
        end_ = ReadSome(buffer_.get(), kBufferSize);
        return end_ > 0;
    }
    for (;;) {
        const std::size_t got = ReadSome(raw_.data() + rawKept_, raw_.size() - rawKept_);
        if (got == 0)
            return false; // an odd byte at the very end is half a character: nothing
        rawKept_ += got;
        end_ = DecodeUtf16();
        if (end_ > 0)
            return true;
    }
}

// A sparse file's holes read as NUL bytes, which can only lengthen a line that no longer
// matters: no line end and no 26 lies in them. Jumping over them spares reading a huge empty file
// page by page; the bytes jumped still count towards the line's length.
std::int64_t LineReader::SkipHole() {
    if (units_ != TextUnits::Bytes)
        return 0;
    return std::int64_t(file_.SkipHole());
}

void LineReader::Feed(NumberScan& scan, const char* begin, const char* end) {
    for (const char* p = begin; p < end && !scan.Done();) {
        const char* cr = Find(p, end, '\r');
        const char* stop = cr ? cr : end;
        scan.Feed({p, std::size_t(stop - p)});
        p = cr ? cr + 1 : end;
    }
}

bool LineReader::NextLine(NumberScan& scan) {
    if (endMark_ || (pos_ == end_ && !Fill()))
        return false;
    if (buffer_[pos_] == kEndOfFileMark) {
        endMark_ = true;
        return false;
    }
    ++lineNumber_;
    try {
        ScanLine(scan);
    } catch (const ReadError& error) {
        if (!error.Path().empty())
            throw;
        throw ReadError(error.what(), path_, lineNumber_, error.Problem());
    }
    return true;
}

void LineReader::ScanLine(NumberScan& scan) {
    scan.Start();
    std::int64_t length = 0;
    bool cut = false; // a 26 inside the line: the rest up to the line end is passed over
    for (;;) {
        if (pos_ == end_ && (cut || scan.Done()))
            length += SkipHole();
        if (length > kMaxLineBytes)
            ThrowLineTooLong();
        if (pos_ == end_ && !Fill())
            break;
        const char* begin = buffer_.get() + pos_;
        const char* end = buffer_.get() + end_;
        const char* lf = Find(begin, end, '\n');
        const char* stop = lf ? lf : end;
        // The scan holds nothing of the line, so only time grows with it; this bound is what
        // ends an endless line, such as that of a device that gives NUL bytes for ever.
        length += stop - begin;
        if (length > kMaxLineBytes)
            ThrowLineTooLong();
        const char* mark = Find(begin, stop, kEndOfFileMark);
        if (mark && cut) {
            endMark_ = true;
            break;
        }
        if (mark) {
            Feed(scan, begin, mark);
            cut = true;
            if (Find(mark + 1, stop, kEndOfFileMark)) {
                endMark_ = true;
                break;
            }
        } else if (!cut) {
            Feed(scan, begin, stop);
        }
        pos_ = std::size_t(stop - buffer_.get());
        if (lf) {
            ++pos_;
            break;
        }
    }
    scan.Finish();
}

} // namespace kolomir
