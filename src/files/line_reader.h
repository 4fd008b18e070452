#pragma once

#include "platform/input_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// Reads a text file line by line, holding at most one line and a fixed buffer in memory.
///
/// A line ends at LF; CR bytes are dropped from it. Byte 26 ends the file where a line would
/// begin; inside a line it ends the line's text, and a further 26 in the passed-over rest ends
/// the file. Every failed step on the file throws a ReadError; the file is closed on every path.
class LineReader {
public:
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    /// The next line, valid until the next call; false at the end of the file.
    bool NextLine(std::string_view& line);
    /// The 1-based number of the line NextLine gave last.
    std::int64_t LineNumber() const { return lineNumber_; }
    /// Closes the file, reporting a failure to do so.
    void Close();

private:
    bool Fill();
    void Append(const char* begin, const char* end);

    InputFile file_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::string line_;
    std::int64_t lineNumber_ = 0;
    bool endMark_ = false;
};

} // namespace kolomir
