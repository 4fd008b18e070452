#pragma once

#include "report/report_sink.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace kolomir::cli {

/// Writes report lines to a file descriptor, each ending in a newline, through a large buffer:
/// a report of any size streams out without being held in memory. A failed write throws
/// std::system_error, so a full disk ends the run instead of passing for success.
class StreamSink final : public ReportSink {
public:
    explicit StreamSink(int fd, std::size_t bufferSize = std::size_t(1) << 20);

    /// Does nothing: a stream cannot take back what it wrote, and a run clears before it prints.
    void Clear() override {}
    /// Buffers the line and its newline, writing out whenever the buffer fills.
    void Print(std::string_view line) override;
    /// Buffers the lines, or writes them straight out when there are many of them.
    void PrintBlock(std::string_view lines) override;
    /// Writes out everything buffered and closes the descriptor; throws when either fails.
    void Finish();

private:
    void Flush();
    void WriteAll(std::string_view bytes);
    void Append(std::string_view bytes);

    int fd_;
    // Not zero-filled: a page of it costs only once it is written to.
    std::unique_ptr<char[]> buffer_;
    std::size_t size_;
    std::size_t used_ = 0;
};

} // namespace kolomir::cli
