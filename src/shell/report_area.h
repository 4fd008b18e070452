// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/report_caret.h"
#include "shell/report_layout.h"
#include "shell/report_store.h"
#include "shell/scroll_model.h"
#include "shell/wrap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// The report area as both windows keep it: the report shown, laid out for the area's font and
/// width; the row at the top, the caret and the selection; and what a key, a click, a drag, the
/// wheel and a copy do to them. A front end forwards its toolkit's events here and paints what
/// Rows and CaretInView give. Pixels are the front end's own, counted from the top-left corner
/// inside the area's border.
class ReportArea {
public:
    /// A row of the report to paint.
    struct PaintRow {
        std::string_view text; ///< UTF-8, valid until the area changes
        int x = 0;             ///< the left of the text
        int y = 0;             ///< the top of the row
        int height = 0;        ///< the row's height
        bool selected = false; ///< whether [selectionLeft, selectionRight) shows selected
        int selectionLeft = 0;
        int selectionRight = 0;
    };
    /// The caret: a bar as high as a row, its top-left corner at x, y.
    struct CaretPlace {
        int x = 0;
        int y = 0;
        int height = 0;
    };
    /// The scroll bar: positions 0 to `last`, `page` rows in view, the top row at `top`.
    struct ScrollRange {
        int last = 0;
        int page = 1;
        int top = 0;
    };
    /// What a copy gives: the selected bytes for the clipboard, or, for a selection larger
    /// than the clipboard takes, no text and the selection's size. Both empty: nothing is
    /// selected.
    struct CopyResult {
        std::string text;
        std::uint64_t refused = 0;
    };

    /// The wheel's turn of one notch, as both systems count it.
    static constexpr int kWheelNotch = ScrollModel::kWheelNotch;
    /// A wheel set to scroll a page a notch rather than some rows.
    static constexpr int kWheelPage = ScrollModel::kWheelPage;

    /// An empty area.
    ReportArea();
    ~ReportArea();
    ReportArea(const ReportArea&) = delete;
    ReportArea& operator=(const ReportArea&) = delete;

    /// Takes the advances of the area's font (the width is the area's own), the distance from
    /// one row's top to the next and the blank left around the text; lays the report out anew,
    /// the row at the top staying there.
    void SetFont(const WrapMetrics& glyphs, int rowHeight, int margin);
    /// Takes the size of the area's inside; a new width lays the report out anew, as SetFont.
    void Resize(int width, int height);
    /// How the area wraps now: what a run lays its report out for.
    WrapMetrics Metrics() const;
    /// Shows the report of `layout` with the caret and the view at its end, where the totals and
    /// the histogram stand; a layout made for other metrics is made anew. Null: an empty area.
    void Present(std::unique_ptr<ReportLayout> layout);

    /// The report shown; never null.
    const std::shared_ptr<const ReportStore>& Report() const { return report_; }
    /// The report shown, laid out for the area.
    const ReportLayout& Layout() const { return *layout_; }
    /// The caret and the selection.
    const ReportCaret& Caret() const { return caret_; }

    /// The report row at the top.
    std::int64_t Top() const { return rows_.Position(); }
    /// The number of rows wholly in view, at least one.
    std::int64_t VisibleRows() const;
    /// The highest row the top can be: the report's end is then at the bottom.
    std::int64_t LastTop() const;
    /// The report row at `y`.
    std::int64_t RowAtY(int y) const;
    /// The scroll bar for the view.
    ScrollRange Scroll() const;
    /// Puts report row `row`, kept within 0..LastTop, at the top.
    void ScrollTo(std::int64_t row);
    /// Scrolls by a step of the scroll bar.
    void Scroll(ScrollStep step);
    /// Scrolls for a wheel turned by `delta` (kWheelNotch a notch, away from the player
    /// positive), `linesPerNotch` rows a notch or kWheelPage; parts of a notch add up.
    void Wheel(int delta, int linesPerNotch);
    /// The vertical scroll, in rows, for a front end's scroll bar to drive.
    ScrollModel& VerticalScroll() { return rows_; }
    const ScrollModel& VerticalScroll() const { return rows_; }

    /// Moves the caret for `key` with `control` held, `extend` keeping the anchor (Shift);
    /// the page keys scroll a page first. The caret stays in view.
    void Key(CaretKey key, bool extend, bool control);
    /// A click at `x`, `y`: puts the caret there; `extend` (Shift) selects up to it.
    void Click(int x, int y, bool extend);
    /// A drag with the button held at `x`, `y`: selects from the click to there.
    void Drag(int x, int y);
    /// A double click at `x`, `y`: selects the word there.
    void DoubleClick(int x, int y);
    /// Selects the whole report.
    void SelectAll();

    /// Whether there is a selection to copy.
    bool CanCopy() const { return caret_.SelectionEnd() > caret_.SelectionBegin(); }
    /// What a copy of the selection gives.
    CopyResult Copy() const;

    /// The rows in view, the last perhaps in part.
    std::vector<PaintRow> Rows() const;
    /// Where the caret is drawn, when its row is among Rows.
    std::optional<CaretPlace> CaretInView() const;

private:
    void Relayout();
    void Fit();
    void KeepCaretInView();

    std::shared_ptr<const ReportStore> report_;
    std::unique_ptr<ReportLayout> layout_;
    ReportCaret caret_;
    WrapMetrics glyphs_;
    int rowHeight_ = 1;
    int margin_ = 0;
    int width_ = 0;
    int height_ = 0;
    ScrollModel rows_; // in rows, a page the rows wholly in view
};

} // namespace kolomir
