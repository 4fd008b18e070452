// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/scan_numbers.h"
#include "files/text_encoding.h"
#include "platform/file_lock.h"
#include "platform/input_file.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kolomir {

/// The longest line a reader takes. No list of draws or bets comes near it; a longer line means
/// the wrong file was picked, or a device that never ends a line, and the load ends there.
/// Reading that much from a device takes well under a second (a sparse file's holes are jumped
/// over), and a line of NULs or of one huge number below it still loads as it always did.
inline constexpr std::int64_t kMaxLineBytes = std::int64_t(1) << 30;

/// Throws the ReadError for a line longer than kMaxLineBytes.
[[noreturn]] void ThrowLineTooLong();

/// Reads a text file line by line into a NumberScan, holding a fixed buffer and never a line.
///
/// A line ends at LF; CR bytes are dropped from it. Byte 26 ends the file where a line would
/// begin; inside a line it ends the line's text, and a further 26 in the passed-over rest ends
/// the file. A file whose first block DetectTextStart takes for UTF-16 is read as the UTF-16
/// text it holds (each character beyond ASCII becoming a byte above 127); UTF-32 is refused.
/// Every failure throws a ReadError naming the file, and the line where there is one; the file
/// is closed on every path. The file's lock for reading is held until the reader is destroyed,
/// and a write of Kolomir's that a crash cut short is undone first (ReadingLock).
class LineReader {
public:
    explicit LineReader(std::string path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    /// Scans the next line into `scan`; false at the end of the file.
    bool NextLine(NumberScan& scan);
    /// The 1-based number of the line NextLine gave last.
    std::int64_t LineNumber() const { return lineNumber_; }
    /// Closes the file, reporting a failure to do so.
    void Close();

private:
    bool Fill();
    std::size_t ReadSome(char* into, std::size_t size);
    void ChooseEncoding();
    std::size_t DecodeUtf16();
    std::int64_t SkipHole();
    void Feed(NumberScan& scan, const char* begin, const char* end);
    void ScanLine(NumberScan& scan);

    std::string path_;
    FileLock lock_; // held while the file is read: a write of Kolomir's waits for it
    InputFile file_;
    std::optional<TextUnits> units_; // chosen at the first read
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::vector<char> raw_; // UTF-16 bytes waiting to be decoded
    std::size_t rawKept_ = 0;
    std::int64_t lineNumber_ = 0;
    bool endMark_ = false;
};

} // namespace kolomir
