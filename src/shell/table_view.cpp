// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/table_view.h"

#include <algorithm>
#include <numeric>

namespace kolomir {

// Keeps a table's order, selection, current row and scroll positions, and changes them for clicks,
// drags and keys. Rows have two numberings: order_ gives the source row at a place, placeOf_ the
// place of a source row, and SortRows brings both up to date. The selection, the anchor and the
// current row are held as source rows, so a sort leaves them alone. Row clicks, drags and the keys
// that act on rows all end in Place. After a new font or source, Measure must run before Fit,
// which reads the column edges it made.
std::vector<TextSpan> TableSource::Marks(std::int32_t, int) const {
    return {};
}

std::vector<std::string> TableSource::Totals() const {
    return {};
}

namespace {

// What a table shows before it is given anything.
class NoRows final : public TableSource {
public:
    int ColumnCount() const override { return 0; }
    std::string Header(int) const override { return {}; }
    CellAlign Align(int) const override { return CellAlign::Left; }
    std::int32_t RowCount() const override { return 0; }
    std::string Cell(std::int32_t, int) const override { return {}; }
    std::string WidestCell(int) const override { return {}; }
    void Sort(std::span<std::int32_t>, int, bool) const override {}
    bool CanExport() const override { return false; }
    void WriteCsv(const TextOut&) const override {}
};

// Until a front end gives its font: every character as wide.
int CharacterCount(std::string_view text) {
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as one character.
    return int(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

TableView::TableView()
    : textWidth_([](std::string_view text) { return 8 * CharacterCount(text); }) {
    // Sets source_ and gives columnLeft_ its first element, which other methods use without
    // checking.
    Present(nullptr);
}

TableView::~TableView() = default;

void TableView::SetFont(int rowHeight, int padding, TextWidth width) {
    // VisibleRows and RowAtY divide by the row height, so it may not be 0.
    rowHeight_ = std::max(1, rowHeight);
    padding_ = std::max(0, padding);
    if (width)
        textWidth_ = std::move(width);
    Measure();
    Fit();
}

void TableView::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    Fit();
}

void TableView::Present(std::shared_ptr<const TableSource> source) {
    // A null source becomes an empty one here, so the rest of the class can use source_ without a
    // check.
    source_ = source ? std::move(source) : std::make_shared<NoRows>();
    hasTotals_ = !source_->Totals().empty();
    const std::int32_t rows = source_->RowCount();
    order_.resize(std::size_t(rows));
    std::iota(order_.begin(), order_.end(), 0);
    // While every row stands at its own number, the order is its own inverse. Starting again from
    // the source's order also means that SortRows below leaves rows of equal values in that order.
    placeOf_ = order_;
    selected_.assign(std::size_t(rows), 0);
    selectedCount_ = 0;
    anchor_ = -1;
    current_ = rows > 0 ? 0 : -1;
    dragging_ = false;
    // The sort column is carried over from the last source; if the new one has no such column, its
    // own order is shown.
    if (sortColumn_ && *sortColumn_ >= source_->ColumnCount())
        sortColumn_.reset();
    if (sortColumn_)
        SortRows();
    Measure();
    Fit();
    // Fit keeps the old position where the new range allows it, so going to the top takes a step
    // of its own.
    rows_.ScrollTo(0);
}

void TableView::Fit() {
    rows_.SetExtent(std::int32_t(order_.size()), VisibleRows());
    across_.SetLine(2 * rowHeight_);
    across_.SetExtent(columnLeft_.back(), width_);
}

void TableView::Measure() {
    const int columns = source_->ColumnCount();
    const std::vector<std::string> totals = source_->Totals();
    // One element more than there are columns, so that the last is the whole width. Texts 30 and
    // 50 wide with a padding of 4 give 0, 38, 96.
    columnLeft_.assign(std::size_t(columns) + 1, 0);
    for (int c = 0; c < columns; ++c) {
        int widest = std::max(textWidth_(source_->Header(c)), textWidth_(source_->WidestCell(c)));
        if (std::size_t(c) < totals.size())
            widest = std::max(widest, textWidth_(totals[std::size_t(c)]));
        columnLeft_[std::size_t(c) + 1] = columnLeft_[std::size_t(c)] + widest + 2 * padding_;
    }
}

void TableView::SortBy(int column, bool ascending) {
    if (column < 0 || column >= source_->ColumnCount())
        return;
    sortColumn_ = column;
    ascending_ = ascending;
    SortRows();
    rows_.ScrollTo(0);
}

void TableView::SortRows() {
    // Needs sortColumn_ to be set. The sort starts from the order as it stands, so rows equal in
    // this column keep the order of the sort before it.
    source_->Sort(order_, *sortColumn_, ascending_);
    // Inverts order_: {2, 0, 1} gives placeOf_ {1, 2, 0}.
    for (std::size_t place = 0; place < order_.size(); ++place)
        placeOf_[std::size_t(order_[place])] = std::int32_t(place);
}

int TableView::RowsBottom() const {
    const int bottom = hasTotals_ ? height_ - rowHeight_ : height_;
    // In a table too low for header and totals the rows' area is empty rather than of negative
    // height.
    return std::max(RowsTop(), bottom);
}

std::int32_t TableView::VisibleRows() const {
    return std::max(1, (RowsBottom() - RowsTop()) / rowHeight_);
}

std::int32_t TableView::LastTop() const {
    return std::int32_t(rows_.Last());
}

std::int32_t TableView::RowAtY(int y) const {
    const int from = y - RowsTop();
    // Rounded down, also above the first row, where a drag may go.
    return Top() + from / rowHeight_ - (from < 0 && from % rowHeight_ != 0 ? 1 : 0);
}

TableView::Hit TableView::HitTest(int x, int y) const {
    Hit hit;
    if (y < RowsTop()) {
        // Column edges are counted from the left of the whole table, so the sideways scroll is
        // added back.
        const int at = x + int(across_.Position());
        for (std::size_t c = 0; c + 1 < columnLeft_.size(); ++c)
            if (at >= columnLeft_[c] && at < columnLeft_[c + 1]) {
                hit.part = Hit::Part::Header;
                hit.column = int(c);
            }
        return hit;
    }
    if (y >= RowsBottom() && hasTotals_) {
        hit.part = Hit::Part::Footer;
        return hit;
    }
    const std::int32_t row = RowAtY(y);
    // Places past the last row are left as Empty; Click clears the selection there.
    if (row >= 0 && row < std::int32_t(order_.size())) {
        hit.part = Hit::Part::Row;
        hit.row = row;
    }
    return hit;
}

TableView::ScrollRange TableView::Vertical() const {
    return rows_.Bar();
}

TableView::ScrollRange TableView::Horizontal() const {
    return across_.Bar();
}

void TableView::ScrollTo(std::int32_t row) {
    rows_.ScrollTo(row);
}

void TableView::Scroll(ScrollStep step) {
    rows_.Step(step);
}

void TableView::Wheel(int delta, int linesPerNotch) {
    rows_.Wheel(delta, linesPerNotch);
}

void TableView::ScrollSideways(int x) {
    across_.ScrollTo(x);
}

void TableView::Select(std::int32_t sourceRow, bool on) {
    std::uint8_t& flag = selected_[std::size_t(sourceRow)];
    // Counts only a real change: selecting a selected row adds 1 − 1 = 0, so ranges may overlap
    // what is selected already.
    selectedCount_ += int(on) - int(flag);
    flag = on ? 1 : 0;
}

void TableView::ClearSelection() {
    if (selectedCount_ > 0)
        std::fill(selected_.begin(), selected_.end(), std::uint8_t(0));
    selectedCount_ = 0;
}

void TableView::SelectRange(std::int32_t from, std::int32_t to) {
    if (from > to)
        std::swap(from, to);
    for (std::int32_t place = from; place <= to; ++place)
        Select(order_[std::size_t(place)], true);
}

// `position` must be a place in the table; callers clamp it or take it from a hit. `extend` goes
// before `toggle`, and `control` with neither moves only the current row, leaving selection and
// anchor alone.
void TableView::Place(std::int32_t position, bool extend, bool control, bool toggle) {
    current_ = order_[std::size_t(position)];
    if (extend) {
        if (anchor_ < 0)
            anchor_ = current_;
        // With Control the range is added to what was selected; without, it replaces it.
        if (!control)
            ClearSelection();
        // The anchor does not move, so ranges turn about it: from an anchor at 3, extending to 6
        // and then to 1 selects 3..6, then 1..3.
        SelectRange(placeOf_[std::size_t(anchor_)], position);
    } else if (toggle) {
        Select(current_, selected_[std::size_t(current_)] == 0);
        anchor_ = current_;
    } else if (!control) {
        ClearSelection();
        Select(current_, true);
        anchor_ = current_;
    }
    rows_.KeepInView(position);
}

void TableView::Click(int x, int y, bool extend, bool control) {
    dragging_ = false;
    const Hit hit = HitTest(x, y);
    switch (hit.part) {
    case Hit::Part::Header:
        // An unset sortColumn_ equals no column, so the first click on a header sorts ascending.
        SortBy(hit.column, sortColumn_ == hit.column ? !ascending_ : true);
        return;
    case Hit::Part::Row:
        Place(hit.row, extend, control, control && !extend);
        dragging_ = true;
        return;
    case Hit::Part::Empty:
        if (!extend && !control)
            ClearSelection();
        return;
    case Hit::Part::Footer:
        return;
    }
}

void TableView::Drag(int, int y) {
    if (!dragging_ || order_.empty())
        return;
    // RowAtY may give a place outside the table, hence the clamp. A pointer above or below the
    // rows in view gives a place out of view, which Place then scrolls to.
    Place(std::clamp(RowAtY(y), 0, std::int32_t(order_.size()) - 1), true, false, false);
}

void TableView::Key(TableKey key, bool extend, bool control) {
    // Handled before the current row is asked for, so these keys work in a table without rows too.
    if (key == TableKey::Left || key == TableKey::Right) {
        across_.Step(key == TableKey::Left ? ScrollStep::LineUp : ScrollStep::LineDown);
        return;
    }
    const std::int32_t current = Current();
    if (current < 0)
        return;
    if (key == TableKey::Space) {
        Place(current, false, control, control);
        return;
    }
    const std::int32_t last = std::int32_t(order_.size()) - 1;
    std::int32_t to = current;
    switch (key) {
    case TableKey::Up:
        to = current - 1;
        break;
    case TableKey::Down:
        to = current + 1;
        break;
    case TableKey::PageUp:
        // The view and the current row move by the same page, so the row keeps its height on the
        // screen away from the ends: with 10 in view, top 20 and current 13 further on go to 10
        // and 23.
        Scroll(ScrollStep::PageUp);
        to = current - VisibleRows();
        break;
    case TableKey::PageDown:
        Scroll(ScrollStep::PageDown);
        to = current + VisibleRows();
        break;
    case TableKey::Home:
        to = 0;
        break;
    case TableKey::End:
        to = last;
        break;
    default:
        break;
    }
    Place(std::clamp(to, 0, last), extend, control, false);
}

void TableView::SelectAll() {
    std::fill(selected_.begin(), selected_.end(), std::uint8_t(1));
    selectedCount_ = std::int32_t(selected_.size());
}

std::int32_t TableView::Current() const {
    return current_ < 0 ? -1 : placeOf_[std::size_t(current_)];
}

bool TableView::IsSelected(std::int32_t row) const {
    // Any place may be asked about; one outside the table is not selected.
    return row >= 0 && row < std::int32_t(order_.size()) &&
           selected_[std::size_t(order_[std::size_t(row)])] != 0;
}

} // namespace kolomir
