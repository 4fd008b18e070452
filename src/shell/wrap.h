// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace kolomir {

class ReportStore;

/// What wrapping needs to know of a font and a report area, in whole device pixels.
struct WrapMetrics {
    /// The width a row may fill.
    int width = 0;
    /// The advance of each ASCII character.
    std::array<int, 128> ascii{};
    /// The advance of any other character; none makes such characters as wide as '0'.
    std::function<int(char32_t)> other;
};

/// Breaks lines into rows the way the report area shows them: a row ends at the last blank
/// that fits, blanks hang past the right edge, and a word wider than a whole row is broken
/// anywhere, starting where it stands. Digits of one width are counted, not measured, so the
/// long draw lines of a large report cost little more than a scan of their bytes.
class LineWrapper {
public:
    /// Prepares wrapping for `metrics`.
    explicit LineWrapper(WrapMetrics metrics);

    /// The number of rows of `line`; an empty line is one row.
    std::int64_t RowCount(std::string_view line) const;
    /// The byte offset in `line` where each of its rows starts; the first is 0.
    std::vector<std::size_t> RowStarts(std::string_view line) const;
    /// The x of the character boundary at byte `offset` of `row`.
    std::int64_t XAt(std::string_view row, std::size_t offset) const;
    /// The character boundary of `row` nearest to `x`.
    std::size_t OffsetAt(std::string_view row, std::int64_t x) const;
    /// The byte offset of the character boundary after (`forward`) or before `offset`.
    static std::size_t Step(std::string_view text, std::size_t offset, bool forward);
    /// The metrics it wraps for.
    const WrapMetrics& Metrics() const { return metrics_; }

private:
    // Calls onRow(start) for the start of every row after the first.
    template <class OnRow> void Walk(std::string_view line, OnRow&& onRow) const;
    int Advance(std::string_view text, std::size_t& at) const;

    WrapMetrics metrics_;
    int digit_ = 0; // the width every digit shares, 0 when they differ
};

/// The row numbers of a whole report: which line and which of its rows stands at any row of
/// the report area, and back. Built once per report and width.
class RowMap {
public:
    /// Counts the rows of every line of `store`.
    void Build(const ReportStore& store, const LineWrapper& wrapper);
    /// Counts the rows of the lines of plain ASCII without ever asking the wrapper's metrics
    /// for other characters, which a toolkit may measure on its own thread only; the other
    /// lines wait for Complete. Gives false, with the map unusable, once `stopped` is set.
    bool BuildAscii(const ReportStore& store, const LineWrapper& wrapper,
                    const std::atomic<bool>& stopped);
    /// Counts the rows of the lines BuildAscii left.
    void Complete(const ReportStore& store, const LineWrapper& wrapper);
    /// The rows of the whole report.
    std::int64_t TotalRows() const { return firstRows_.empty() ? 0 : firstRows_.back(); }
    /// The line and its row at report row `row` (clamped to the report).
    std::pair<std::size_t, std::int64_t> At(std::int64_t row) const;
    /// The report row of the first row of `line`.
    std::int64_t FirstRow(std::size_t line) const { return firstRows_.at(line); }

private:
    void Accumulate();

    std::vector<std::int64_t> firstRows_; // per line, and the total after the last
    std::vector<std::size_t> pending_;    // lines BuildAscii left, their rows not yet counted
};

} // namespace kolomir
