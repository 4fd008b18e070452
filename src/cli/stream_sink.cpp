// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stream_sink.h"

#include "platform/output.h"
#include "platform/write_all.h"
#include "text/texts.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kolomir::cli {

namespace {

constexpr std::size_t kDirectBlock = std::size_t(32) << 10;

[[noreturn]] void ThrowWriteError(int error) {
    throw std::system_error(error, std::generic_category(),
                            std::string(Tr(TextId::ReportUnwritable)));
}

} // namespace

StreamSink::StreamSink(int fd, std::size_t bufferSize, const WriteCalls& calls)
    : fd_(fd), calls_(calls), buffer_(new char[bufferSize]), size_(bufferSize),
      placeableAt_(PlaceableOutputOffset(fd)) {}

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
    if (used_ + lines.size() > size_)
        Flush();
    // A block this large is written from where it lies: copying it would cost more than the
    // extra write, and would touch pages of the buffer that are costly the first time.
    if (lines.size() >= kDirectBlock || lines.size() > size_) {
        Flush();
        WriteAll(lines);
        return;
    }
    Append(lines);
}

bool StreamSink::BeginPlacedBlocks() {
    if (!placeableAt_)
        return false;
    Flush();
    // Where the report starts: after what the sink wrote so far, and whatever the file held.
    stretchStart_ = *placeableAt_ + written_;
    return true;
}

void StreamSink::PlaceBlock(std::uint64_t offset, std::string_view lines) {
    std::uint64_t at = stretchStart_ + offset;
    const auto writeAt = [this, &at](const char* bytes, std::size_t size) {
        const ssize_t written = calls_.writeAt(fd_, bytes, size, at);
        if (written > 0)
            at += std::uint64_t(written);
        return written;
    };
    const auto wait = [this] { return calls_.waitWritable(fd_); };
    if (const int error = kolomir::WriteAll(lines, writeAt, wait))
        ThrowWriteError(error);
}

void StreamSink::EndPlacedBlocks(std::uint64_t bytes) {
    if (!SetOutputOffset(fd_, stretchStart_ + bytes))
        ThrowWriteError(errno);
    written_ += bytes;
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
    const auto write = [this](const char* data, std::size_t size) {
        return calls_.write(fd_, data, size);
    };
    const auto wait = [this] { return calls_.waitWritable(fd_); };
    if (const int error = kolomir::WriteAll(bytes, write, wait))
        ThrowWriteError(error);
    written_ += bytes.size();
}

} // namespace kolomir::cli
