// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/report_sink.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// The report as the run printed it: its UTF-8 bytes, every line ended by '\n', kept in the
/// blocks the run hands over, with the offset of each line's start. It costs about the report's
/// size plus eight bytes a line, so a window can hold a report of any size the tables allow and
/// read any line or range of it at once.
class ReportStore final : public ReportSink {
public:
    ReportStore();
    ~ReportStore() override;
    ReportStore(const ReportStore&) = delete;
    ReportStore& operator=(const ReportStore&) = delete;

    /// Forgets the report and lets go of its memory, which the next report may reuse.
    void Clear() override;
    /// Appends the line and its '\n'.
    void Print(std::string_view line) override;
    /// Appends whole lines, each ended by '\n', as they are.
    void PrintBlock(std::string_view lines) override;

    /// The number of lines.
    std::size_t LineCount() const { return lineStarts_.size(); }
    /// The report's size in bytes, the '\n' after each line included.
    std::uint64_t Size() const { return size_; }
    /// Line `index` without its '\n'.
    std::string_view Line(std::size_t index) const;
    /// The offset of line `index`'s first byte; Size() for index == LineCount().
    std::uint64_t LineStart(std::size_t index) const;
    /// The line that holds byte `offset` (the last line for offsets at or past the end).
    std::size_t LineAt(std::uint64_t offset) const;
    /// The bytes [begin, end) of the report, clamped to its size.
    std::string Bytes(std::uint64_t begin, std::uint64_t end) const;
    /// Hands the bytes [begin, end) to `consume` in the store's own pieces, without copying.
    void ForEachPiece(std::uint64_t begin, std::uint64_t end,
                      const std::function<void(std::string_view)>& consume) const;
    /// The whole report in the store's own pieces; their concatenation is the report.
    void ForEachPiece(const std::function<void(std::string_view)>& consume) const {
        ForEachPiece(0, size_, consume);
    }

    /// The memory that reports let go keep for the reports to come: at most as much as the
    /// largest report held now, none when no report is held.
    static std::uint64_t SpareBytes();
    /// Whether reports let go keep their memory so; by default where that is worth it
    /// (LargeMemoryWorthKeeping).
    static void KeepSpareMemory(bool keep);

private:
    struct Chunk;
    struct Free {
        void operator()(char* bytes) const;
    };
    // Lines never straddle two chunks, so every line is one view into one chunk.
    char* Reserve(std::size_t bytes);
    void LetGo() noexcept;
    std::size_t ChunkAt(std::uint64_t offset) const;

    std::vector<Chunk> chunks_;
    std::vector<std::uint64_t> lineStarts_;
    std::uint64_t size_ = 0;
};

} // namespace kolomir
