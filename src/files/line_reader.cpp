#include "files/line_reader.h"

#include "files/read_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kolomir {

namespace {

constexpr char kEndOfFileMark = 26;
constexpr std::size_t kBufferSize = 1 << 16;

// ENOENT means two things: the file is missing, or a folder on its way is. Users act on
// them differently, so they get different messages.
int OpenErrorKind(const std::string& path, int error) {
    if (error != ENOENT)
        return error;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty())
        return ENOENT;
    struct stat info {};
    const bool folderExists = ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    return folderExists ? ENOENT : ENOTDIR;
}

} // namespace

// Not zero-filled: a short file's read touches only the pages it fills.
LineReader::LineReader(const std::string& path) : buffer_(new char[kBufferSize]) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        ThrowIoError(OpenErrorKind(path, errno));
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        const int error = errno;
        ::close(fd_);
        ThrowIoError(error);
    }
    // A folder opens fine on Linux and fails only at the first read; the user picked
    // something that is not a file, which is an access problem, not a disk fault.
    if (S_ISDIR(info.st_mode)) {
        ::close(fd_);
        ThrowIoError(EACCES);
    }
}

LineReader::~LineReader() {
    if (fd_ >= 0)
        ::close(fd_);
}

void LineReader::Close() {
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0)
        ThrowIoError(errno);
}

bool LineReader::Fill() {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.get(), kBufferSize);
        if (got > 0) {
            pos_ = 0;
            end_ = std::size_t(got);
            return true;
        }
        if (got == 0)
            return false;
        if (errno != EINTR)
            ThrowIoError(errno);
    }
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
        const char* begin = buffer_.get() + pos_;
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
        pos_ = std::size_t(stop - buffer_.get());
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
