// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report_layout.h"

#include <algorithm>

namespace kolomir {

namespace {

// Turns a stored report into rows and converts between rows, byte offsets and pixels. The row map
// tells which line a row belongs to, while the offsets where a line wraps are worked out on demand
// and kept for up to 64 lines. RowAt and RowOf go the two ways through both, and even these const
// calls change the kept lines, so one layout must not be used from two threads at once.
constexpr std::size_t kRecentLines = 64;

} // namespace

ReportLayout::ReportLayout(std::shared_ptr<const ReportStore> store, const WrapMetrics& metrics)
    : store_(std::move(store)), wrapper_(metrics) {
    // Reads through store_, since the parameter was moved from and is null by now.
    rows_.Build(*store_, wrapper_);
}

ReportLayout::ReportLayout(std::shared_ptr<const ReportStore> store, const WrapMetrics& metrics,
                           Unbuilt)
    : store_(std::move(store)), wrapper_(metrics) {}

std::unique_ptr<ReportLayout> ReportLayout::Prepare(std::shared_ptr<const ReportStore> store,
                                                    const WrapMetrics& metrics,
                                                    const std::atomic<bool>& stopped) {
    std::unique_ptr<ReportLayout> layout(new ReportLayout(std::move(store), metrics, Unbuilt{}));
    if (!layout->rows_.BuildAscii(*layout->store_, layout->wrapper_, stopped))
        return nullptr;
    return layout;
}

void ReportLayout::Complete() {
    rows_.Complete(*store_, wrapper_);
}

// The reference lasts only until the next call, which may erase or append and so move the entries.
// The offsets in it count from the line's start, not the report's.
const std::vector<std::size_t>& ReportLayout::StartsOf(std::size_t line) const {
    for (const auto& [cached, starts] : recent_)
        if (cached == line)
            return starts;
    if (recent_.size() >= kRecentLines)
        recent_.erase(recent_.begin());
    recent_.emplace_back(line, wrapper_.RowStarts(store_->Line(line)));
    return recent_.back().second;
}

ReportLayout::Row ReportLayout::RowAt(std::int64_t row) const {
    Row at;
    if (store_->LineCount() == 0)
        return at;
    const auto [line, rowInLine] = rows_.At(row);
    const auto& starts = StartsOf(line);
    const std::uint64_t lineStart = store_->LineStart(line);
    at.line = line;
    at.rowInLine = rowInLine;
    at.begin = lineStart + starts[std::size_t(rowInLine)];
    // A line of 25 bytes at offset 100 with starts {0, 10, 20} gives row 1 the bytes [110, 120)
    // and the last row [120, 125), short of the '\n'.
    at.end = std::size_t(rowInLine) + 1 < starts.size()
                 ? lineStart + starts[std::size_t(rowInLine) + 1]
                 : lineStart + store_->Line(line).size();
    return at;
}

std::string_view ReportLayout::Text(const Row& row) const {
    if (store_->LineCount() == 0)
        return {};
    const std::string_view line = store_->Line(row.line);
    const std::uint64_t lineStart = store_->LineStart(row.line);
    return line.substr(std::size_t(row.begin - lineStart), std::size_t(row.end - row.begin));
}

std::int64_t ReportLayout::XAt(const Row& row, std::uint64_t offset) const {
    offset = std::clamp(offset, row.begin, row.end);
    return wrapper_.XAt(Text(row), std::size_t(offset - row.begin));
}

std::uint64_t ReportLayout::OffsetAt(std::int64_t row, std::int64_t x) const {
    const Row at = RowAt(row);
    return at.begin + wrapper_.OffsetAt(Text(at), x);
}

std::int64_t ReportLayout::RowOf(std::uint64_t offset) const {
    if (store_->LineCount() == 0)
        return 0;
    const std::size_t line = store_->LineAt(offset);
    const auto& starts = StartsOf(line);
    const auto within = std::size_t(
        std::min(offset - store_->LineStart(line), std::uint64_t(store_->Line(line).size())));
    // The first start past `within` comes one after the row wanted: with starts {0, 10, 20}, 10
    // finds index 2 and so row 1, the row that begins there.
    const auto after = std::upper_bound(starts.begin(), starts.end(), within);
    return rows_.FirstRow(line) + std::int64_t(after - starts.begin()) - 1;
}

} // namespace kolomir
