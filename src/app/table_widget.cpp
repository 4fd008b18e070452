// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/table_widget.h"

#include "app/scroll_bar.h"
#include "shell/table_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace kolomir {

namespace {

// Draws a TableView with Qt and turns Qt's events into calls on it; rows, selection and scroll
// positions come from the view. The mouse, the wheel and the movement keys take one path: change
// table_, set the bars from it with SyncBars, then ask for a repaint, in which paintEvent reads
// the layout back. A bar moved by the user goes the other way, through scrollContentsBy, and
// syncing_ keeps the two directions from feeding each other. The view needs the font's measures
// and the viewport's size, so Measure runs at construction and in each Refresh.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Draws one line of cells, for rows, header and footer alike. Each cell is clipped to its own box,
// so a long text can't run into its neighbour, and a marked run is red whatever colour `text` asks
// for.
void PaintCells(QPainter& painter, const std::vector<TableView::PaintCell>& cells, int y,
                int height, const QColor& text) {
    // Centres the text in the row: with a height of 20, an ascent of 11 and a descent of 3 the
    // baseline is y + 14, which leaves 3 pixels above and 3 below.
    const int baseline =
        y + (height + painter.fontMetrics().ascent() - painter.fontMetrics().descent()) / 2;
    for (const TableView::PaintCell& cell : cells) {
        painter.save();
        painter.setClipRect(cell.x, y, cell.width, height);
        for (const TableView::TextRun& run : cell.runs) {
            painter.setPen(run.marked ? QColor(Qt::red) : text);
            painter.drawText(run.x, baseline, Utf8(run.text));
        }
        painter.restore();
    }
}

} // namespace

TableWidget::TableWidget(TableView& table, QWidget* parent)
    : QAbstractScrollArea(parent), table_(table) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
    Measure();
}

void TableWidget::Measure() {
    const QFontMetrics metrics(font());
    const QFont measured = font();
    // The 4 extra pixels are room around the text in a row. The callback holds its own copy of the
    // font, so it measures with the font the row height came from until Measure runs again.
    table_.SetFont(metrics.height() + 4, metrics.horizontalAdvance(QLatin1Char('0')),
                   [measured](std::string_view text) {
                       return QFontMetrics(measured).horizontalAdvance(Utf8(text));
                   });
    table_.Resize(viewport()->width(), viewport()->height());
}

void TableWidget::Refresh() {
    Measure();
    SyncBars();
    viewport()->update();
}

// ShowScroll can change a bar's value, which calls scrollContentsBy, and that reads both bars.
// While the vertical one is being set the horizontal one still has its old position; without the
// flag that would be written back into table_.
void TableWidget::SyncBars() {
    syncing_ = true;
    ShowScroll(verticalScrollBar(), table_.VerticalScroll());
    ShowScroll(horizontalScrollBar(), table_.HorizontalScroll());
    syncing_ = false;
}

void TableWidget::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    const int width = viewport()->width();
    const QColor text = colours.color(QPalette::Text);

    // The rows come first because the header and the footer are painted over them and cover what
    // reaches under their bands.
    for (const TableView::PaintRow& row : table_.Rows()) {
        if (row.selected) {
            const bool focused = hasFocus();
            painter.fillRect(0, row.y, width, row.height,
                             colours.color(focused ? QPalette::Active : QPalette::Inactive,
                                           QPalette::Highlight));
            PaintCells(painter, row.cells, row.y, row.height,
                       colours.color(focused ? QPalette::Active : QPalette::Inactive,
                                     QPalette::HighlightedText));
        } else {
            PaintCells(painter, row.cells, row.y, row.height, text);
        }
        if (row.current && hasFocus()) {
            painter.setPen(QPen(text, 1, Qt::DotLine));
            // An outline of width w reaches from x to x + w, so the 1 taken off keeps it inside:
            // in a viewport 200 wide it covers 0 to 199.
            painter.drawRect(0, row.y, width - 1, row.height - 1);
        }
    }

    const std::vector<TableView::HeaderCell> header = table_.Header();
    if (!header.empty()) {
        const TableView::PaintRow first =
            table_.Rows().empty() ? TableView::PaintRow{} : table_.Rows().front();
        // The header is as high as a row. With no rows in view the height is worked out as Measure
        // does it.
        const int height = first.height > 0 ? first.height : fontMetrics().height() + 4;
        painter.fillRect(0, 0, width, height, colours.color(QPalette::Button));
        std::vector<TableView::PaintCell> cells;
        for (const TableView::HeaderCell& cell : header) {
            cells.push_back(cell.cell);
            painter.setPen(colours.color(QPalette::Mid));
            // The line takes the last pixel column of the cell: x 50 and width 80 put it at 129.
            painter.drawLine(cell.cell.x + cell.cell.width - 1, 0,
                             cell.cell.x + cell.cell.width - 1, height - 1);
            if (cell.sort != TableView::SortMark::None) {
                // A small triangle over the middle of the header's text, clear of it: up
                // for ascending.
                const int middle = cell.cell.x + cell.cell.width / 2;
                const bool up = cell.sort == TableView::SortMark::Ascending;
                // With the middle at 40, ascending gives the corners (37,4), (43,4) and (40,1),
                // and descending (37,1), (43,1) and (40,4).
                const QPolygon mark({QPoint(middle - 3, up ? 4 : 1), QPoint(middle + 3, up ? 4 : 1),
                                     QPoint(middle, up ? 1 : 4)});
                painter.setBrush(colours.color(QPalette::ButtonText));
                painter.setPen(Qt::NoPen);
                painter.drawPolygon(mark);
                painter.setBrush(Qt::NoBrush);
            }
        }
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawLine(0, height - 1, width, height - 1);
        // The texts wait until the band, the lines and the marks are drawn, so none of these
        // covers them.
        PaintCells(painter, cells, 0, height, colours.color(QPalette::ButtonText));
    }

    if (const std::optional<TableView::PaintRow> footer = table_.Footer()) {
        painter.fillRect(0, footer->y, width, footer->height, colours.color(QPalette::Button));
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawLine(0, footer->y, width, footer->y);
        QFont bold = font();
        bold.setBold(true);
        // The footer is painted last, so the bold font needs no resetting.
        painter.setFont(bold);
        PaintCells(painter, footer->cells, footer->y, footer->height,
                   colours.color(QPalette::ButtonText));
    }
}

void TableWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    table_.Resize(viewport()->width(), viewport()->height());
    // The bars follow the resize because their pages and ranges come from the view's new size.
    SyncBars();
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    table_.Click(at.x(), at.y(), event->modifiers() & Qt::ShiftModifier,
                 event->modifiers() & Qt::ControlModifier);
    SyncBars();
    viewport()->update();
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    table_.Drag(at.x(), at.y());
    SyncBars();
    viewport()->update();
}

void TableWidget::wheelEvent(QWheelEvent* event) {
    table_.Wheel(event->angleDelta().y(), QApplication::wheelScrollLines());
    SyncBars();
    viewport()->update();
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event->matches(QKeySequence::Copy)) {
        const TableView::CopyResult copy = table_.Copy();
        // A refused copy is only reported, and an empty one does nothing; the clipboard keeps what
        // it had.
        if (copy.refused > 0)
            emit copyTooLarge(copy.refused);
        else if (!copy.text.empty())
            QApplication::clipboard()->setText(QString::fromStdString(copy.text));
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        table_.SelectAll();
        viewport()->update();
        return;
    }
    // The starting value never reaches the view: each case sets a key and the default returns.
    TableKey key{};
    switch (event->key()) {
    case Qt::Key_Up:
        key = TableKey::Up;
        break;
    case Qt::Key_Down:
        key = TableKey::Down;
        break;
    case Qt::Key_PageUp:
        key = TableKey::PageUp;
        break;
    case Qt::Key_PageDown:
        key = TableKey::PageDown;
        break;
    case Qt::Key_Home:
        key = TableKey::Home;
        break;
    case Qt::Key_End:
        key = TableKey::End;
        break;
    case Qt::Key_Left:
        key = TableKey::Left;
        break;
    case Qt::Key_Right:
        key = TableKey::Right;
        break;
    case Qt::Key_Space:
        key = TableKey::Space;
        break;
    default:
        // Keys the table has no use for go to the base class, so that a parent can still get them.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    table_.Key(key, shift, control);
    SyncBars();
    viewport()->update();
}

void TableWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        Refresh();
    QAbstractScrollArea::changeEvent(event);
}

void TableWidget::scrollContentsBy(int, int) {
    if (syncing_)
        return;
    // Qt's deltas aren't used: both positions are read from the bars, whichever of them moved.
    table_.ScrollTo(verticalScrollBar()->value());
    table_.ScrollSideways(horizontalScrollBar()->value());
    viewport()->update();
}

} // namespace kolomir
