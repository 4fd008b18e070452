// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kolomir {

/// Where a check run writes its report: the window's report area, a stream, or a test's record.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    /// Empties the report.
    virtual void Clear() = 0;
    /// Appends one line (an empty text appends an empty line).
    virtual void Print(std::string_view line) = 0;
    /// Appends whole lines, each ended by '\n' in `lines`; the same report as one Print per line.
    virtual void PrintBlock(std::string_view lines) {
        // A sink that can take many lines at once (a stream, one text) overrides this; the
        // others still see exactly one Print per line.
        while (!lines.empty()) {
            const std::size_t end = lines.find('\n');
            Print(lines.substr(0, end));
            lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        }
    }

    // A sink that writes to a seekable file can take blocks at their offsets, from whichever
    // thread made them, so that no thread waits for another to write its block first.

    /// Starts a stretch of blocks given through PlaceBlock; false (the default) when the sink
    /// takes lines only in order, and the blocks must come through PrintBlock instead.
    virtual bool BeginPlacedBlocks() { return false; }
    /// Writes whole lines `lines` at `offset` bytes into the stretch; may be called from several
    /// threads at once, each with bytes of its own. Only called after BeginPlacedBlocks is true.
    virtual void PlaceBlock(std::uint64_t offset, std::string_view lines) {
        (void)offset;
        PrintBlock(lines);
    }
    /// Ends the stretch, which holds `bytes` bytes: what is printed next follows them.
    virtual void EndPlacedBlocks(std::uint64_t bytes) { (void)bytes; }
};

} // namespace kolomir
