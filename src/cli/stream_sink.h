// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/output.h"
#include "report/report_sink.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/types.h>

namespace kolomir::cli {

/// The system calls a StreamSink writes through; tests put faulty ones in their place.
struct WriteCalls {
    ssize_t (*write)(int fd, const char* bytes, std::size_t count) = WriteOutput;
    ssize_t (*writeAt)(int fd, const char* bytes, std::size_t count,
                       std::uint64_t offset) = WriteOutputAt;
    bool (*waitWritable)(int fd) = WaitUntilOutputWritable;
};

/// Writes report lines to a file descriptor, each ending in a newline, through a buffer of any
/// size: a report of any size streams out without being held in memory. A failed write throws
/// std::system_error, so a full disk ends the run instead of passing for success. When the
/// descriptor is a regular file open for writing at its offset (not appending), blocks may be
/// placed at their offsets from several threads at once.
class StreamSink final : public ReportSink {
public:
    explicit StreamSink(int fd, std::size_t bufferSize = std::size_t(1) << 20,
                        const WriteCalls& calls = {});

    /// Does nothing: a stream cannot take back what it wrote, and a run clears before it prints.
    void Clear() override {}
    /// Buffers the line and its newline, writing out whenever the buffer fills.
    void Print(std::string_view line) override;
    /// Buffers the lines, or writes them straight out when there are many of them.
    void PrintBlock(std::string_view lines) override;
    /// Writes out what is buffered and, for a regular file, notes where the stretch starts.
    bool BeginPlacedBlocks() override;
    /// Writes the lines at their place in the file with pwrite; safe from several threads.
    void PlaceBlock(std::uint64_t offset, std::string_view lines) override;
    /// Moves the descriptor's offset past the stretch, where a shell expects the output to end.
    void EndPlacedBlocks(std::uint64_t bytes) override;
    /// Writes out everything buffered and closes the descriptor; throws when either fails.
    void Finish();

private:
    void Flush();
    void WriteAll(std::string_view bytes);
    void Append(std::string_view bytes);

    int fd_;
    WriteCalls calls_;
    // Not zero-filled: a page of it costs only once it is written to.
    std::unique_ptr<char[]> buffer_;
    std::size_t size_;
    std::size_t used_ = 0;
    std::optional<std::uint64_t> placeableAt_;
    std::uint64_t stretchStart_ = 0;
    std::uint64_t written_ = 0; // by this sink, before the blocks it places
};

} // namespace kolomir::cli
