// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a table gives out: the cells it paints and the text a copy takes.
#include "shell/table_view.h"

#include "shell/copy_limit.h"

#include <algorithm>

namespace kolomir {

// Turns the table's present state into output: tab-separated text of the selected rows, and placed
// cells for the header, the rows in view and the totals. Copy and Rows both walk order_, so they
// follow the sort, but look up selected_ and the source's cells by source row. Header, Rows and
// Footer send their texts through MakeCell, which places them by columnLeft_ and the sideways
// scroll, so the columns line up. Nothing here changes the view.
TableView::CopyResult TableView::Copy() const {
    if (selectedCount_ == 0)
        return {};
    const int columns = source_->ColumnCount();
    std::string text;
    std::uint64_t size = 0;
    // The size only grows, so once one piece passes the limit no shorter one after it can slip
    // into the text.
    const auto append = [&](std::string_view piece) {
        size += piece.size();
        // Past the clipboard's room only the size is counted, for the message.
        if (size <= kClipboardLimit)
            text += piece;
    };
    for (int c = 0; c < columns; ++c) {
        append(c > 0 ? "\t" : "");
        append(source_->Header(c));
    }
    append("\n");
    for (const std::int32_t row : order_) {
        if (selected_[std::size_t(row)] == 0)
            continue;
        for (int c = 0; c < columns; ++c) {
            append(c > 0 ? "\t" : "");
            append(source_->Cell(row, c));
        }
        append("\n");
    }
    // The text gathered so far is cut off somewhere in the middle, so it is dropped and only the
    // full size is given.
    if (size > kClipboardLimit)
        return {{}, size};
    return {std::move(text), 0};
}

TableView::PaintCell TableView::MakeCell(int column, std::string text,
                                         const std::vector<TextSpan>& marks) const {
    PaintCell cell;
    cell.x = columnLeft_[std::size_t(column)] - int(across_.Position());
    cell.width = columnLeft_[std::size_t(column) + 1] - columnLeft_[std::size_t(column)];
    const int start = source_->Align(column) == CellAlign::Left
                          ? cell.x + padding_
                          : cell.x + cell.width - padding_ - textWidth_(text);
    // The marked spans and the plain text between them, each from where the text before it ends.
    std::size_t at = 0;
    // Takes the text up to `end` as one run. With "6, 17, 42" and a mark of [3, 5), the runs are
    // "6, ", "17" in the mark, and ", 42".
    const auto run = [&](std::size_t end, bool marked) {
        // Nothing is left to take when a mark is empty, begins the text or overlaps the one
        // before: after [0, 4), a mark [2, 6) adds only bytes 4 and 5.
        if (end <= at)
            return;
        const int x = start + (at == 0 ? 0 : textWidth_(std::string_view(text).substr(0, at)));
        cell.runs.push_back({text.substr(at, end - at), x, marked});
        at = end;
    };
    for (const TextSpan& mark : marks) {
        run(std::min(mark.begin, text.size()), false);
        run(std::min(mark.end, text.size()), true);
    }
    run(text.size(), false);
    // An empty text still gets one run, so a cell always has at least one.
    if (cell.runs.empty())
        cell.runs.push_back({{}, start, false});
    return cell;
}

std::vector<TableView::HeaderCell> TableView::Header() const {
    std::vector<HeaderCell> header;
    for (int c = 0; c < source_->ColumnCount(); ++c) {
        HeaderCell cell{MakeCell(c, source_->Header(c), {}), SortMark::None};
        if (sortColumn_ == c)
            cell.sort = ascending_ ? SortMark::Ascending : SortMark::Descending;
        header.push_back(std::move(cell));
    }
    return header;
}

std::vector<TableView::PaintRow> TableView::Rows() const {
    std::vector<PaintRow> rows;
    // One row more than fits wholly, for the one shown in part at the bottom; the end of the table
    // may come sooner.
    const std::int32_t end = std::min(Top() + VisibleRows() + 1, std::int32_t(order_.size()));
    for (std::int32_t place = Top(); place < end; ++place) {
        const std::int32_t row = order_[std::size_t(place)];
        PaintRow paint;
        paint.y = RowsTop() + (place - Top()) * rowHeight_;
        paint.height = rowHeight_;
        paint.selected = selected_[std::size_t(row)] != 0;
        paint.current = row == current_;
        for (int c = 0; c < source_->ColumnCount(); ++c)
            paint.cells.push_back(MakeCell(c, source_->Cell(row, c), source_->Marks(row, c)));
        rows.push_back(std::move(paint));
    }
    return rows;
}

std::optional<TableView::PaintRow> TableView::Footer() const {
    std::vector<std::string> totals = source_->Totals();
    if (totals.empty())
        return std::nullopt;
    PaintRow paint;
    paint.y = RowsBottom();
    paint.height = rowHeight_;
    // Columns beyond the end of the totals get no cell.
    for (int c = 0; c < source_->ColumnCount() && std::size_t(c) < totals.size(); ++c)
        paint.cells.push_back(MakeCell(c, std::move(totals[std::size_t(c)]), {}));
    return paint;
}

} // namespace kolomir
