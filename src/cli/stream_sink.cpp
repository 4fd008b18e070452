#include "cli/stream_sink.h"

#include "platform/output.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace kolomir::cli {

namespace {

constexpr std::size_t kDirectBlock = std::size_t(32) << 10;

[[noreturn]] void ThrowWriteError(int error) {
    throw std::system_error(error, std::generic_category(), "cannot write the report");
}

} // namespace

StreamSink::StreamSink(int fd, std::size_t bufferSize)
    : fd_(fd), buffer_(new char[bufferSize]), size_(bufferSize) {}

void StreamSink::Print(std::string_view line) {
    if (used_ + line.size() + 1 > size_)
        Flush();
    if (line.size() + 1 > size_) {
        // A draw line of a huge bet list can outgrow the buffer; it goes out as it is.
        WriteAll(line);
        WriteAll("\n");
        return;
    }
    Append(line);
    buffer_[used_++] = '\n';
}

void StreamSink::PrintBlock(std::string_view lines) {
    // A block this large is written from where it lies: copying it would cost more than the
    // extra write, and would touch pages of the buffer that are costly the first time.
    if (lines.size() >= kDirectBlock) {
        Flush();
        WriteAll(lines);
        return;
    }
    if (used_ + lines.size() > size_)
        Flush();
    Append(lines);
}

void StreamSink::Finish() {
    Flush();
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd_) != 0 && errno != EINTR)
        ThrowWriteError(errno);
}

void StreamSink::Append(std::string_view bytes) {
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void StreamSink::Flush() {
    WriteAll(std::string_view(buffer_.get(), used_));
    used_ = 0;
}

void StreamSink::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = WriteOutput(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowWriteError(errno);
        }
        bytes.remove_prefix(std::size_t(written));
    }
}

} // namespace kolomir::cli
