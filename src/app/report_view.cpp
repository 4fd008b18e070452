// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report_view.h"

#include "app/scroll_bar.h"
#include "text/texts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

namespace kolomir {

namespace {

// The blank a plain text control leaves around its text.
constexpr int kMargin = 4;

// The keys that move the caret. Shift and Control are no part of the match, so Shift+Down finds
// Down here and keyPressEvent passes Shift on as a flag; a key with no entry goes to the base
// class.
constexpr struct {
    int key;
    CaretKey caret;
} kCaretKeys[] = {
    {Qt::Key_Up, CaretKey::Up},         {Qt::Key_Down, CaretKey::Down},
    {Qt::Key_PageUp, CaretKey::PageUp}, {Qt::Key_PageDown, CaretKey::PageDown},
    {Qt::Key_Home, CaretKey::Home},     {Qt::Key_End, CaretKey::End},
    {Qt::Key_Left, CaretKey::Left},     {Qt::Key_Right, CaretKey::Right},
};

} // namespace

ReportView::ReportView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // A bar that came and went would change the viewport's width, the width that area_ is given to
    // lay the text out in.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Keys and clicks may come before the first paint.
    TakeFont();
}

ReportView::~ReportView() = default;

// Measures the current font for area_, at construction and again at each font change. The font
// goes in first, then the size, and Refresh comes last so that the scroll bar is set from an area
// that has both.
void ReportView::TakeFont() {
    const QFontMetrics metrics(font());
    WrapMetrics glyphs;
    for (int c = 0; c < 128; ++c)
        glyphs.ascii[std::size_t(c)] = metrics.horizontalAdvance(QChar(c));
    // Copies of the lambda share this table through the pointer, and its const call operator can
    // still insert into it. Each call of TakeFont makes a new table, so no width of an earlier
    // font is reused.
    auto cache = std::make_shared<QHash<char32_t, int>>();
    glyphs.other = [metrics, cache](char32_t code) {
        auto found = cache->constFind(code);
        if (found != cache->constEnd())
            return *found;
        // A code point above U+FFFF becomes two QChars here, so the pair is measured as one
        // character.
        const int advance = metrics.horizontalAdvance(QString::fromUcs4(&code, 1));
        cache->insert(code, advance);
        return advance;
    };
    area_.SetFont(glyphs, metrics.lineSpacing(), kMargin);
    area_.Resize(viewport()->width(), viewport()->height());
    Refresh();
}

// Brings the bar and the picture in line with area_ after a change. Setting the bar makes Qt call
// scrollContentsBy, and a shrinking range clamps the old value first: from 80 in 0..100 to 50 in
// 0..50. The flag keeps such a passing value from reaching area_ as a scroll.
void ReportView::Refresh() {
    refreshing_ = true;
    ShowScroll(verticalScrollBar(), area_.VerticalScroll());
    refreshing_ = false;
    viewport()->update();
}

void ReportView::Present(std::unique_ptr<ReportLayout> layout) {
    area_.Present(std::move(layout));
    Refresh();
}

// A refused copy and an empty selection both leave the clipboard as it was.
void ReportView::copy() {
    const ReportArea::CopyResult copy = area_.Copy();
    if (copy.refused != 0)
        emit copyTooLarge(copy.refused);
    else if (!copy.text.empty())
        QApplication::clipboard()->setText(
            QString::fromUtf8(copy.text.data(), qsizetype(copy.text.size())));
}

void ReportView::selectAll() {
    area_.SelectAll();
    viewport()->update();
}

void ReportView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int ascent = QFontMetrics(font()).ascent();
    for (const ReportArea::PaintRow& row : area_.Rows()) {
        const QString text = QString::fromUtf8(row.text.data(), qsizetype(row.text.size()));
        painter.setPen(palette().color(QPalette::Text));
        // drawText wants the baseline while row.y is the top: a row at 20 with an ascent of 12 is
        // drawn at 32.
        painter.drawText(row.x, row.y + ascent, text);
        // A selected row is drawn twice: whole in the plain colour, then again over the highlight,
        // clipped to it. Both passes start at row.x, so the letters don't shift where the
        // selection begins or ends.
        if (row.selected) {
            const QRect selected(row.selectionLeft, row.y, row.selectionRight - row.selectionLeft,
                                 row.height);
            painter.fillRect(selected, palette().brush(QPalette::Highlight));
            painter.save();
            painter.setClipRect(selected);
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawText(row.x, row.y + ascent, text);
            painter.restore();
        }
    }
    // The caret shows only with the focus, which is why both focus handlers repaint.
    if (const auto caret = area_.CaretInView(); caret && hasFocus())
        painter.fillRect(QRect(caret->x, caret->y, 1, caret->height),
                         palette().color(QPalette::Text));
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    area_.Resize(viewport()->width(), viewport()->height());
    Refresh();
}

void ReportView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        TakeFont();
}

// Moves no pixels: the viewport is painted anew from area_, whether the user moved the bar or
// Refresh did.
void ReportView::scrollContentsBy(int, int) {
    if (!refreshing_)
        area_.ScrollTo(verticalScrollBar()->value());
    viewport()->update();
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    for (const auto& [key, caret] : kCaretKeys)
        if (event->key() == key) {
            area_.Key(caret, (event->modifiers() & Qt::ShiftModifier) != 0,
                      (event->modifiers() & Qt::ControlModifier) != 0);
            Refresh();
            return;
        }
    QAbstractScrollArea::keyPressEvent(event);
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    // A right click stops here, so the selection stays for the context menu's Copy.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    area_.Click(at.x(), at.y(), (event->modifiers() & Qt::ShiftModifier) != 0);
    Refresh();
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    // In a move event button() is Qt::NoButton; the buttons held down are in buttons().
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    const QPoint at = event->position().toPoint();
    area_.Drag(at.x(), at.y());
    Refresh();
}

void ReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    area_.DoubleClick(at.x(), at.y());
    viewport()->update();
}

void ReportView::wheelEvent(QWheelEvent* event) {
    area_.Wheel(event->angleDelta().y(), QApplication::wheelScrollLines());
    Refresh();
    // Accepted even when the view can't move further, so the wheel doesn't go on to scroll a
    // parent.
    event->accept();
}

void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copyAction =
        menu.addAction(QString::fromUtf8(Tr(TextId::Copy)), this, &ReportView::copy);
    copyAction->setEnabled(area_.CanCopy());
    menu.addSeparator();
    menu.addAction(QString::fromUtf8(Tr(TextId::SelectAll)), this, &ReportView::selectAll);
    menu.exec(event->globalPos());
}

void ReportView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ReportView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace kolomir
