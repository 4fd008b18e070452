// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A table as both windows keep it: the rows of a TableSource in the order of the column it is
// sorted by, the selected rows and the current one, the rows in view, and what a click, a key,
// a drag, the wheel and a copy do to them. The front end forwards its toolkit's events here and
// paints what Rows, Header and Footer give, in that order (the header and the totals cover a
// row shown in part): boxes and runs of text in its own pixels, from the top-left corner inside
// the table's border, with a sorted column's header marked by an arrow of the front end's.
//
// A window keeps one for the Bets view, given a BetsTable by each "Show", and one in the
// NumbersView; File > Export hands Source() to a job that writes it off the window's thread.

#include "report/table_text.h"
#include "shell/report_area.h"
#include "shell/scroll_model.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// The width in pixels of a UTF-8 text in the table's font.
using TextWidth = std::function<int(std::string_view text)>;

/// Where a column's texts stand in their cells.
enum class CellAlign { Left, Right };

/// Bytes [begin, end) of a cell's text that stand out, in the report's red.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const TextSpan&) const = default;
};

/// The rows a table shows, its texts and its order. A source never changes once made, so a
/// window may hand it to another thread (to export it) while the table goes on showing it.
/// Rows are counted in the source's own order, the file's: 0..RowCount() − 1.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int ColumnCount() const = 0;
    /// The column's header in the current language.
    virtual std::string Header(int column) const = 0;
    virtual CellAlign Align(int column) const = 0;
    virtual std::int32_t RowCount() const = 0;
    /// The text of a cell as the table shows it.
    virtual std::string Cell(std::int32_t row, int column) const = 0;
    /// The parts of Cell(row, column) that stand out, in order; none by default.
    virtual std::vector<TextSpan> Marks(std::int32_t row, int column) const;
    /// The cells of the totals row under the rows; none: the table has no such row.
    virtual std::vector<std::string> Totals() const;
    /// The column's longest cell text, which its width is made for.
    virtual std::string WidestCell(int column) const = 0;
    /// Reorders `order`, some of the rows, by the column's values, ascending or descending;
    /// rows of equal values keep the order they had. Numbers are ordered as numbers.
    virtual void Sort(std::span<std::int32_t> order, int column, bool ascending) const = 0;
    /// Whether there is a table to export: false before a run has given one.
    virtual bool CanExport() const = 0;
    /// The table as the command prints it as CSV: all rows, in the source's order.
    virtual void WriteCsv(const TextOut& out) const = 0;
};

/// The keys that move in a table. Left and Right scroll it sideways.
enum class TableKey { Up, Down, PageUp, PageDown, Home, End, Left, Right, Space };

class TableView {
public:
    /// A run of a cell's text, drawn from `x` with its left edge there.
    struct TextRun {
        std::string text;
        int x = 0;
        bool marked = false; ///< in the report's red
    };
    /// A cell: its box's left edge and width, and its text in runs, aligned within the box.
    struct PaintCell {
        int x = 0;
        int width = 0;
        std::vector<TextRun> runs;
    };
    enum class SortMark { None, Ascending, Descending };
    /// A header cell and whether the table is sorted by its column.
    struct HeaderCell {
        PaintCell cell;
        SortMark sort = SortMark::None;
    };
    /// A row to paint, its top at `y`.
    struct PaintRow {
        int y = 0;
        int height = 0;
        bool selected = false;
        bool current = false; ///< the keyboard's row, drawn with a focus frame
        std::vector<PaintCell> cells;
    };
    /// A scroll bar: positions 0 to `last`, `page` of them in view, at `position`.
    using ScrollRange = ScrollBarRange;
    /// What a copy gives, as ReportArea's: the text, or nothing and the size it would have had.
    struct CopyResult {
        std::string text;
        std::uint64_t refused = 0;
    };
    /// What stands at a point of the table.
    struct Hit {
        enum class Part { Header, Row, Footer, Empty } part = Part::Empty;
        int column = -1;       ///< a header's column
        std::int32_t row = -1; ///< a row's place in the sorted order
    };

    /// A table of no rows and no columns.
    TableView();
    ~TableView();
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    /// Takes the row height (the header's and the totals' too), the blank at each side of a
    /// cell's text and the font's measure; the columns are made as wide as their texts.
    void SetFont(int rowHeight, int padding, TextWidth width);
    /// Takes the size of the table's inside.
    void Resize(int width, int height);
    /// Shows `source` (null: an empty table), sorted as the table was, with nothing selected
    /// and its first rows in view.
    void Present(std::shared_ptr<const TableSource> source);
    /// The rows shown, for an export off the window's thread; never null.
    const std::shared_ptr<const TableSource>& Source() const { return source_; }

    /// Sorts by `column`; the selected rows and the current one stay with their bets, and the
    /// first rows of the new order come into view.
    void SortBy(int column, bool ascending);
    /// The column the table is sorted by; none: the source's order.
    std::optional<int> SortColumn() const { return sortColumn_; }
    bool SortAscending() const { return ascending_; }
    /// The rows in table order: the source's row at each place.
    std::span<const std::int32_t> Order() const { return order_; }

    /// The place of the row at the top.
    std::int32_t Top() const { return std::int32_t(rows_.Position()); }
    /// The rows wholly in view between the header and the totals, at least one.
    std::int32_t VisibleRows() const;
    /// The highest the top can be: the last row is then at the bottom.
    std::int32_t LastTop() const;
    /// The place of the row at `y`, beyond the rows' ends as a drag may go.
    std::int32_t RowAtY(int y) const;
    /// What stands at `x`, `y`.
    Hit HitTest(int x, int y) const;
    /// The vertical scroll bar, in rows.
    ScrollRange Vertical() const;
    /// The horizontal scroll bar, in pixels.
    ScrollRange Horizontal() const;
    /// Puts the row at place `row`, kept within 0..LastTop, at the top.
    void ScrollTo(std::int32_t row);
    /// Scrolls by a step of the vertical scroll bar.
    void Scroll(ScrollStep step);
    /// Scrolls for a wheel turned by `delta`, as ReportArea::Wheel.
    void Wheel(int delta, int linesPerNotch);
    /// Shows the columns from `x` pixels on, kept within the horizontal range.
    void ScrollSideways(int x);
    /// The vertical scroll in rows and the horizontal one in pixels (a line two rows' height),
    /// for a front end's scroll bars to drive.
    ScrollModel& VerticalScroll() { return rows_; }
    ScrollModel& HorizontalScroll() { return across_; }
    const ScrollModel& VerticalScroll() const { return rows_; }
    const ScrollModel& HorizontalScroll() const { return across_; }

    /// A click at `x`, `y`: on a header, sorts by its column (ascending, or the other way when
    /// sorted by it already); on a row, selects it alone, with `control` adds it to the
    /// selection or takes it out, with `extend` (Shift) selects from the anchor to it; below
    /// the rows, clears the selection.
    void Click(int x, int y, bool extend, bool control);
    /// A drag from a click on a row, the button held at `x`, `y`: selects from the anchor to
    /// the row there, scrolling it into view.
    void Drag(int x, int y);
    /// Moves the current row for `key`: alone it selects that row; `extend` selects from the
    /// anchor to it; `control` moves without changing the selection. Space selects the current
    /// row, with `control` adds it or takes it out.
    void Key(TableKey key, bool extend, bool control);
    /// Selects every row.
    void SelectAll();

    /// The place of the current row; −1 in an empty table.
    std::int32_t Current() const;
    /// Whether the row at place `row` is selected.
    bool IsSelected(std::int32_t row) const;
    std::int32_t SelectedCount() const { return selectedCount_; }
    bool CanCopy() const { return selectedCount_ > 0; }
    /// The selected rows in table order as tab-separated text under a header line, each line
    /// ending in '\n'.
    CopyResult Copy() const;

    /// The header.
    std::vector<HeaderCell> Header() const;
    /// The rows in view, the last perhaps in part.
    std::vector<PaintRow> Rows() const;
    /// The totals row at the bottom, when the source has one.
    std::optional<PaintRow> Footer() const;

private:
    void Measure();
    void SortRows();
    void Place(std::int32_t position, bool extend, bool control, bool toggle);
    void SelectRange(std::int32_t from, std::int32_t to);
    void ClearSelection();
    void Select(std::int32_t sourceRow, bool on);
    void Fit();
    int RowsTop() const { return rowHeight_; }
    int RowsBottom() const;
    PaintCell MakeCell(int column, std::string text, const std::vector<TextSpan>& marks) const;

    std::shared_ptr<const TableSource> source_;
    std::vector<std::int32_t> order_;    // the source's row at each place
    std::vector<std::int32_t> placeOf_;  // each source row's place
    std::vector<std::uint8_t> selected_; // per source row
    std::vector<int> columnLeft_;        // each column's left edge, and the right of the last
    std::int32_t selectedCount_ = 0;
    std::int32_t anchor_ = -1; // source rows, so that a sort keeps them
    std::int32_t current_ = -1;
    std::optional<int> sortColumn_;
    bool ascending_ = true;
    bool dragging_ = false;
    bool hasTotals_ = false;
    TextWidth textWidth_;
    int rowHeight_ = 1;
    int padding_ = 0;
    int width_ = 0;
    int height_ = 0;
    ScrollModel rows_;   // in rows, a page the rows wholly in view
    ScrollModel across_; // in pixels, a page the table's width
};

} // namespace kolomir
