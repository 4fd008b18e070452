// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report_caret.h"

#include <algorithm>

namespace kolomir {

// Keeps a caret and an anchor as byte offsets into the report and turns keys, points and word
// picks into new values for them, asking the layout for rows and pixel positions. Place holds the
// caret within TextEnd and brings the anchor along unless the selection is extended, while
// SelectAll and SelectWord set both ends themselves. The column remembered in caretX_ lasts
// through a run of vertical moves and is dropped by the other keys, points and word picks.
std::uint64_t ReportCaret::TextEnd(const ReportLayout& layout) {
    const std::uint64_t size = layout.Store().Size();
    // For "ab\ncd\n", six bytes, this gives 5, the place of the last '\n'. The check for 0 keeps
    // an empty report from wrapping round to a huge offset.
    return size == 0 ? 0 : size - 1;
}

void ReportCaret::Place(const ReportLayout& layout, std::uint64_t offset, bool extend) {
    caret_ = std::min(offset, TextEnd(layout));
    if (!extend)
        anchor_ = caret_;
}

void ReportCaret::Reset(const ReportLayout& layout) {
    caretX_.reset();
    Place(layout, TextEnd(layout), false);
}

void ReportCaret::SelectAll(const ReportLayout& layout) {
    anchor_ = 0;
    caret_ = TextEnd(layout);
}

void ReportCaret::Move(const ReportLayout& layout, CaretKey key, bool extend, bool control,
                       std::int64_t page) {
    const ReportStore& store = layout.Store();
    const std::int64_t row = layout.RowOf(caret_);
    const ReportLayout::Row at = layout.RowAt(row);
    const std::int64_t x = caretX_.value_or(layout.XAt(at, caret_));
    auto vertical = [&](std::int64_t rows) {
        // The inner max keeps clamp's upper bound from falling below 0 when there are no rows.
        // From row 2, a page of 20 upwards gives -18, clamped to 0.
        const std::int64_t target = std::clamp<std::int64_t>(
            row + rows, 0, std::max<std::int64_t>(0, layout.TotalRows() - 1));
        // On the first or last row the caret goes to that row's start or end instead.
        if (target == row)
            Place(layout, rows > 0 ? layout.RowAt(target).end : layout.RowAt(target).begin, extend);
        else
            Place(layout, layout.OffsetAt(target, x), extend);
        // Kept even when the caret went to a row's start or end, so the opposite key goes on from
        // the old column.
        caretX_ = x;
    };
    // Line would throw for index 0 of an empty report.
    const bool empty = store.LineCount() == 0;
    const std::string_view line = empty ? std::string_view() : store.Line(at.line);
    const std::uint64_t lineStart = empty ? 0 : store.LineStart(at.line);
    const auto within = std::size_t(caret_ - lineStart);
    switch (key) {
    case CaretKey::Up:
        vertical(-1);
        return;
    case CaretKey::Down:
        vertical(1);
        return;
    case CaretKey::PageUp:
        vertical(-page);
        return;
    case CaretKey::PageDown:
        vertical(page);
        return;
    default:
        break;
    }
    caretX_.reset();
    switch (key) {
    case CaretKey::Home:
        Place(layout, control ? 0 : at.begin, extend);
        return;
    case CaretKey::End:
        Place(layout, control ? TextEnd(layout) : at.end, extend);
        return;
    case CaretKey::Left:
        // From a line's start the caret steps back over the '\n' before it.
        if (caret_ == lineStart && caret_ > 0)
            Place(layout, caret_ - 1, extend);
        else
            Place(layout, lineStart + LineWrapper::Step(line, within, false), extend);
        return;
    case CaretKey::Right:
        if (within >= line.size())
            Place(layout, caret_ + 1, extend);
        else
            Place(layout, lineStart + LineWrapper::Step(line, within, true), extend);
        return;
    default:
        return;
    }
}

void ReportCaret::Point(const ReportLayout& layout, std::int64_t row, std::int64_t x, bool extend) {
    caretX_.reset();
    Place(layout, layout.OffsetAt(row, x), extend);
}

void ReportCaret::SelectWord(const ReportLayout& layout, std::int64_t row, std::int64_t x) {
    const ReportStore& store = layout.Store();
    if (store.LineCount() == 0)
        return;
    const std::uint64_t offset = layout.OffsetAt(row, x);
    const std::size_t index = store.LineAt(offset);
    const std::string_view line = store.Line(index);
    const std::uint64_t start = store.LineStart(index);
    auto begin = std::size_t(std::min<std::uint64_t>(offset - start, line.size()));
    std::size_t end = begin;
    // Stopping only at ' ' or the line's ends cannot split a UTF-8 character. In "hits 120" an
    // offset of 6 selects [5, 8); between two blanks the selection is empty.
    while (begin > 0 && line[begin - 1] != ' ')
        --begin;
    while (end < line.size() && line[end] != ' ')
        ++end;
    caretX_.reset();
    anchor_ = start + begin;
    caret_ = start + end;
}

} // namespace kolomir
