// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/report_store.h"
#include "shell/wrap.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace kolomir {

/// A report laid out in rows for one font and width: what a report area needs to paint any
/// part of it and to turn points into byte offsets and back, without laying out the rest.
class ReportLayout {
public:
    /// One row on screen: its place and its bytes [begin, end) in the report.
    struct Row {
        std::size_t line = 0;
        std::int64_t rowInLine = 0;
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
    };

    /// Lays out `store` (which must not change while laid out) for `metrics`.
    ReportLayout(std::shared_ptr<const ReportStore> store, const WrapMetrics& metrics);
    /// Lays out `store` for `metrics` on a thread other than the window's, which never calls
    /// `metrics.other`; Complete must follow on the window's thread before any other call.
    /// Gives nothing when `stopped` is set before it is done.
    static std::unique_ptr<ReportLayout> Prepare(std::shared_ptr<const ReportStore> store,
                                                 const WrapMetrics& metrics,
                                                 const std::atomic<bool>& stopped);
    /// Lays out what Prepare left: the few lines with other characters than ASCII.
    void Complete();

    /// The report laid out.
    const ReportStore& Store() const { return *store_; }
    /// The report laid out, to keep.
    const std::shared_ptr<const ReportStore>& SharedStore() const { return store_; }
    /// The metrics it was laid out for.
    const WrapMetrics& Metrics() const { return wrapper_.Metrics(); }
    /// The rows of the whole report (0 for an empty one).
    std::int64_t TotalRows() const { return rows_.TotalRows(); }
    /// Report row `row`, clamped to the report; an empty report has one empty row.
    Row RowAt(std::int64_t row) const;
    /// The bytes of `row`.
    std::string_view Text(const Row& row) const;
    /// The x of byte `offset` within `row` (clamped to the row).
    std::int64_t XAt(const Row& row, std::uint64_t offset) const;
    /// The report byte offset of the character boundary nearest to `x` in report row `row`.
    std::uint64_t OffsetAt(std::int64_t row, std::int64_t x) const;
    /// The report row that shows byte `offset`: the row that starts there when a line wraps
    /// there, the line's last row for its '\n'.
    std::int64_t RowOf(std::uint64_t offset) const;

private:
    struct Unbuilt {};
    ReportLayout(std::shared_ptr<const ReportStore> store, const WrapMetrics& metrics, Unbuilt);
    const std::vector<std::size_t>& StartsOf(std::size_t line) const;

    std::shared_ptr<const ReportStore> store_;
    LineWrapper wrapper_;
    RowMap rows_;
    // The row starts of the lines painted last: a screen shows only a few lines.
    mutable std::vector<std::pair<std::size_t, std::vector<std::size_t>>> recent_;
};

} // namespace kolomir
