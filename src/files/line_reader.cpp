#include "files/line_reader.h"

#include <cstring>

namespace kolomir {

namespace {

constexpr char kEndOfFileMark = 26;
constexpr std::size_t kBufferSize = 1 << 16;

} // namespace

LineReader::LineReader(const std::string& path) : file_(path), buffer_(kBufferSize) {}

LineReader::~LineReader() = default;

void LineReader::Close() {
    file_.Close();
}

bool LineReader::Fill() {
    const std::size_t got = file_.Read(buffer_.data(), buffer_.size());
    if (got == 0)
        return false;
    pos_ = 0;
    end_ = got;
    return true;
}

void LineReader::Append(const char* begin, const char* end) {
    for (const char* p = begin; p < end;) {
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', std::size_t(end - p)));
        const char* stop = cr ? cr : end;
        line_.append(p, stop);
        p = cr ? cr + 1 : end;
    }
}

bool LineReader::NextLine(std::string_view& line) {
    if (endMark_ || (pos_ == end_ && !Fill()))
        return false;
    if (buffer_[pos_] == kEndOfFileMark) {
        endMark_ = true;
        return false;
    }
    line_.clear();
    bool cut = false; // a 26 inside the line: the rest up to the line end is passed over
    for (;;) {
        if (pos_ == end_ && !Fill())
            break;
        const char* begin = buffer_.data() + pos_;
        const std::size_t available = end_ - pos_;
        const char* lf = static_cast<const char*>(std::memchr(begin, '\n', available));
        const char* stop = lf ? lf : begin + available;
        const char* mark =
            static_cast<const char*>(std::memchr(begin, kEndOfFileMark, std::size_t(stop - begin)));
        if (mark && cut) {
            endMark_ = true;
            break;
        }
        if (mark) {
            Append(begin, mark);
            cut = true;
            const char* rest = mark + 1;
            if (std::memchr(rest, kEndOfFileMark, std::size_t(stop - rest))) {
                endMark_ = true;
                break;
            }
        } else if (!cut) {
            Append(begin, stop);
        }
        pos_ = std::size_t(stop - buffer_.data());
        if (lf) {
            ++pos_;
            break;
        }
    }
    ++lineNumber_;
    line = line_;
    return true;
}

} // namespace kolomir
