// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report_area.h"

#include "shell/copy_limit.h"

#include <algorithm>
#include <climits>

namespace kolomir {

ReportArea::ReportArea() : report_(std::make_shared<ReportStore>()) {
    layout_ = std::make_unique<ReportLayout>(report_, Metrics());
}

ReportArea::~ReportArea() = default;

void ReportArea::SetFont(const WrapMetrics& glyphs, int rowHeight, int margin) {
    glyphs_ = glyphs;
    rowHeight_ = std::max(1, rowHeight);
    margin_ = margin;
    Relayout();
}

void ReportArea::Resize(int width, int height) {
    height_ = height;
    const bool wider = width != width_;
    width_ = width;
    if (wider)
        Relayout();
    else
        ScrollTo(top_);
}

WrapMetrics ReportArea::Metrics() const {
    WrapMetrics metrics = glyphs_;
    metrics.width = std::max(1, width_ - 2 * margin_);
    return metrics;
}

void ReportArea::Relayout() {
    const std::uint64_t top = layout_ ? layout_->RowAt(top_).begin : 0;
    layout_ = std::make_unique<ReportLayout>(report_, Metrics());
    ScrollTo(layout_->RowOf(top));
}

void ReportArea::Present(std::unique_ptr<ReportLayout> layout) {
    report_ = layout ? layout->SharedStore() : std::make_shared<ReportStore>();
    const WrapMetrics now = Metrics();
    // A resize or a new font while the run went on leaves a layout for other rows.
    if (layout && layout->Metrics().width == now.width && layout->Metrics().ascii == now.ascii)
        layout_ = std::move(layout);
    else
        layout_ = std::make_unique<ReportLayout>(report_, now);
    caret_.Reset(*layout_);
    top_ = LastTop();
}

std::int64_t ReportArea::VisibleRows() const {
    return std::max(1, (height_ - margin_) / rowHeight_);
}

std::int64_t ReportArea::LastTop() const {
    return std::max<std::int64_t>(0, layout_->TotalRows() - VisibleRows());
}

std::int64_t ReportArea::RowAtY(int y) const {
    const int from = y - margin_;
    // Rounded down, also above the first row, where a drag may go.
    return top_ + from / rowHeight_ - (from < 0 && from % rowHeight_ != 0 ? 1 : 0);
}

ReportArea::ScrollRange ReportArea::Scroll() const {
    // Rows beyond what a scroll bar can count are not met: a report the tables allow has far
    // fewer than two thousand million rows.
    auto bounded = [](std::int64_t rows) { return int(std::min<std::int64_t>(rows, INT_MAX)); };
    return {bounded(LastTop()), bounded(VisibleRows()), bounded(top_)};
}

void ReportArea::ScrollTo(std::int64_t row) {
    top_ = std::clamp<std::int64_t>(row, 0, LastTop());
}

void ReportArea::Scroll(ScrollStep step) {
    switch (step) {
    case ScrollStep::LineUp:
        ScrollTo(top_ - 1);
        return;
    case ScrollStep::LineDown:
        ScrollTo(top_ + 1);
        return;
    case ScrollStep::PageUp:
        ScrollTo(top_ - VisibleRows());
        return;
    case ScrollStep::PageDown:
        ScrollTo(top_ + VisibleRows());
        return;
    case ScrollStep::Top:
        ScrollTo(0);
        return;
    case ScrollStep::Bottom:
        ScrollTo(LastTop());
        return;
    }
}

void ReportArea::Wheel(int delta, int linesPerNotch) {
    wheel_ += delta;
    const int notches = wheel_ / kWheelNotch;
    wheel_ -= notches * kWheelNotch;
    const std::int64_t rows = linesPerNotch == kWheelPage ? VisibleRows() : linesPerNotch;
    ScrollTo(top_ - notches * rows);
}

void ReportArea::KeepCaretInView() {
    const std::int64_t row = layout_->RowOf(caret_.Caret());
    if (row < top_)
        ScrollTo(row);
    else if (row >= top_ + VisibleRows())
        ScrollTo(row - VisibleRows() + 1);
}

void ReportArea::Key(CaretKey key, bool extend, bool control) {
    if (key == CaretKey::PageUp)
        Scroll(ScrollStep::PageUp);
    else if (key == CaretKey::PageDown)
        Scroll(ScrollStep::PageDown);
    caret_.Move(*layout_, key, extend, control, VisibleRows());
    KeepCaretInView();
}

void ReportArea::Click(int x, int y, bool extend) {
    caret_.Point(*layout_, RowAtY(y), x - margin_, extend);
    KeepCaretInView();
}

void ReportArea::Drag(int x, int y) {
    Click(x, y, true);
}

void ReportArea::DoubleClick(int x, int y) {
    caret_.SelectWord(*layout_, RowAtY(y), x - margin_);
}

void ReportArea::SelectAll() {
    caret_.SelectAll(*layout_);
}

ReportArea::CopyResult ReportArea::Copy() const {
    const std::uint64_t size = caret_.SelectionEnd() - caret_.SelectionBegin();
    if (size > kClipboardLimit)
        return {{}, size};
    return {report_->Bytes(caret_.SelectionBegin(), caret_.SelectionEnd()), 0};
}

std::vector<ReportArea::PaintRow> ReportArea::Rows() const {
    const std::uint64_t from = caret_.SelectionBegin();
    const std::uint64_t to = caret_.SelectionEnd();
    // An empty report shows one empty row, where the caret stands.
    const std::int64_t end =
        std::min(top_ + VisibleRows() + 1, std::max<std::int64_t>(layout_->TotalRows(), 1));
    std::vector<PaintRow> rows;
    for (std::int64_t r = top_; r < end; ++r) {
        const ReportLayout::Row row = layout_->RowAt(r);
        PaintRow paint;
        paint.text = layout_->Text(row);
        paint.x = margin_;
        paint.y = margin_ + int(r - top_) * rowHeight_;
        paint.height = rowHeight_;
        if (from < to) {
            // A selected line end shows as a blank's width of highlight after the line's
            // last row.
            const bool lastRowOfLine =
                row.end == report_->LineStart(row.line) + report_->Line(row.line).size();
            const std::uint64_t rowEnd = row.end + (lastRowOfLine ? 1 : 0);
            if (from < rowEnd && to > row.begin) {
                paint.selected = true;
                paint.selectionLeft = margin_ + int(layout_->XAt(row, std::max(from, row.begin)));
                paint.selectionRight = margin_ + int(layout_->XAt(row, std::min(to, row.end)));
                if (lastRowOfLine && to > row.end)
                    paint.selectionRight += glyphs_.ascii[' '];
            }
        }
        rows.push_back(paint);
    }
    return rows;
}

std::optional<ReportArea::CaretPlace> ReportArea::CaretInView() const {
    const std::int64_t row = layout_->RowOf(caret_.Caret());
    if (row < top_ || row > top_ + VisibleRows())
        return std::nullopt;
    return CaretPlace{margin_ + int(layout_->XAt(layout_->RowAt(row), caret_.Caret())),
                      margin_ + int(row - top_) * rowHeight_, rowHeight_};
}

} // namespace kolomir
