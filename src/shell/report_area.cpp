// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report_area.h"

#include "shell/copy_limit.h"

#include <algorithm>

namespace kolomir {

// Keeps three things in step: the report wrapped into rows for the current font and width, the row
// at the top, and a caret and selection held as byte offsets into the report. Events change caret_
// or rows_, and Rows and CaretInView turn both back into pixels through layout_. Because rows_
// knows only an extent and a page, Fit has to follow every change of layout_, height or row
// height. Byte offsets outlive a new wrapping of the same report, but row numbers do not.
ReportArea::ReportArea() : report_(std::make_shared<ReportStore>()) {
    layout_ = std::make_unique<ReportLayout>(report_, Metrics());
    Fit();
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
    // True for a narrower area as well: any change of width moves the row breaks, while a change
    // of height alone alters only the page.
    const bool wider = width != width_;
    width_ = width;
    if (wider)
        Relayout();
    else
        Fit();
}

WrapMetrics ReportArea::Metrics() const {
    WrapMetrics metrics = glyphs_;
    // Before the first Resize width_ is 0, so a margin of 4 would give -8; the width is kept at 1
    // or more.
    metrics.width = std::max(1, width_ - 2 * margin_);
    return metrics;
}

void ReportArea::Relayout() {
    // The top is remembered as a byte offset, since the same row number may name other text once
    // the report is wrapped anew. ScrollTo comes after Fit so that it works against the new row
    // count.
    const std::uint64_t top = layout_ ? layout_->RowAt(Top()).begin : 0;
    layout_ = std::make_unique<ReportLayout>(report_, Metrics());
    Fit();
    ScrollTo(layout_->RowOf(top));
}

void ReportArea::Fit() {
    rows_.SetExtent(layout_->TotalRows(), VisibleRows());
}

void ReportArea::Present(std::unique_ptr<ReportLayout> layout) {
    report_ = layout ? layout->SharedStore() : std::make_shared<ReportStore>();
    const WrapMetrics now = Metrics();
    // A resize or a new font while the run went on leaves a layout for other rows.
    if (layout && layout->Metrics().width == now.width && layout->Metrics().ascii == now.ascii)
        layout_ = std::move(layout);
    else
        layout_ = std::make_unique<ReportLayout>(report_, now);
    // The old offsets belong to the previous report, so the caret is reset before anything looks
    // them up in the new layout. Fit then precedes the step to the bottom, which depends on the
    // new extent.
    caret_.Reset(*layout_);
    Fit();
    rows_.Step(ScrollStep::Bottom);
}

std::int64_t ReportArea::VisibleRows() const {
    // Only the margin above the text is taken off: height 100, margin 4 and rows of 16 give 6.
    // SetFont keeps rowHeight_ at 1 or more, so the division holds.
    return std::max(1, (height_ - margin_) / rowHeight_);
}

std::int64_t ReportArea::LastTop() const {
    return rows_.Last();
}

// Division truncates towards zero, hence the correction: with margin 4 and rows of 16, y = -1
// gives -5 / 16 = 0, less 1, the row above Top(). The result is not limited to rows that exist.
std::int64_t ReportArea::RowAtY(int y) const {
    const int from = y - margin_;
    // Rounded down, also above the first row, where a drag may go.
    return Top() + from / rowHeight_ - (from < 0 && from % rowHeight_ != 0 ? 1 : 0);
}

ReportArea::ScrollRange ReportArea::Scroll() const {
    const ScrollBarRange bar = rows_.Bar();
    return {bar.last, bar.page, bar.position};
}

void ReportArea::ScrollTo(std::int64_t row) {
    rows_.ScrollTo(row);
}

void ReportArea::Scroll(ScrollStep step) {
    rows_.Step(step);
}

void ReportArea::Wheel(int delta, int linesPerNotch) {
    rows_.Wheel(delta, linesPerNotch);
}

void ReportArea::KeepCaretInView() {
    rows_.KeepInView(layout_->RowOf(caret_.Caret()));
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

// Unlike Click, this leaves the view where it is.
void ReportArea::DoubleClick(int x, int y) {
    caret_.SelectWord(*layout_, RowAtY(y), x - margin_);
}

void ReportArea::SelectAll() {
    caret_.SelectAll(*layout_);
}

ReportArea::CopyResult ReportArea::Copy() const {
    const std::uint64_t size = caret_.SelectionEnd() - caret_.SelectionBegin();
    // Tested before Bytes, so an oversized selection is never built as a string; one of exactly
    // the limit is still copied.
    if (size > kClipboardLimit)
        return {{}, size};
    return {report_->Bytes(caret_.SelectionBegin(), caret_.SelectionEnd()), 0};
}

std::vector<ReportArea::PaintRow> ReportArea::Rows() const {
    const std::uint64_t from = caret_.SelectionBegin();
    const std::uint64_t to = caret_.SelectionEnd();
    // An empty report shows one empty row, where the caret stands.
    const std::int64_t top = Top();
    // One row more than fits wholly, for the one cut off at the bottom: top 10 with 6 visible
    // gives rows 10 to 16, if the report has them.
    const std::int64_t end =
        std::min(top + VisibleRows() + 1, std::max<std::int64_t>(layout_->TotalRows(), 1));
    std::vector<PaintRow> rows;
    for (std::int64_t r = top; r < end; ++r) {
        const ReportLayout::Row row = layout_->RowAt(r);
        PaintRow paint;
        paint.text = layout_->Text(row);
        paint.x = margin_;
        paint.y = margin_ + int(r - top) * rowHeight_;
        paint.height = rowHeight_;
        if (from < to) {
            // A selected line end shows as a blank's width of highlight after the line's
            // last row.
            const bool lastRowOfLine =
                row.end == report_->LineStart(row.line) + report_->Line(row.line).size();
            // The extra byte stands for the line's end. For a line of 30 bytes at 100 whose last
            // row is [120, 130), a selection of [130, 131) still meets the row and shows as just
            // the blank.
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
    const std::int64_t top = Top();
    // Uses > rather than >= so that the caret also shows in the partly visible row that Rows
    // includes.
    if (row < top || row > top + VisibleRows())
        return std::nullopt;
    return CaretPlace{margin_ + int(layout_->XAt(layout_->RowAt(row), caret_.Caret())),
                      margin_ + int(row - top) * rowHeight_, rowHeight_};
}

} // namespace kolomir
