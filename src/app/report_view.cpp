// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace kolomir {

namespace {

// The blank a plain text control leaves around its text.
constexpr int kMargin = 4;

} // namespace

ReportView::ReportView(QWidget* parent)
    : QAbstractScrollArea(parent), report_(std::make_shared<ReportStore>()) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            [this] { viewport()->update(); });
    // Keys and clicks may come before the first paint.
    Relayout();
}

ReportView::~ReportView() = default;

void ReportView::SetReport(std::shared_ptr<const ReportStore> report) {
    report_ = report ? std::move(report) : std::make_shared<ReportStore>();
    layout_.reset();
    layoutWidth_ = -1;
    ShowLaidOut();
}

void ReportView::SetLayout(std::unique_ptr<ReportLayout> layout) {
    report_ = layout->SharedStore();
    const WrapMetrics now = WrapMetricsNow();
    // A resize or a new font while the run went on leaves a layout for other rows.
    if (layout->Metrics().width == now.width && layout->Metrics().ascii == now.ascii) {
        layout_ = std::move(layout);
        layoutWidth_ = now.width;
    } else {
        layout_.reset();
        layoutWidth_ = -1;
    }
    ShowLaidOut();
}

void ReportView::ShowLaidOut() {
    if (layout_)
        UpdateScrollRange();
    else
        Relayout();
    // The totals and the histogram stand at the end: that is what the player sees first.
    caret_.Reset(*layout_);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

int ReportView::LayoutWidth() const {
    return std::max(1, viewport()->width() - 2 * kMargin);
}

WrapMetrics ReportView::WrapMetricsNow() const {
    const QFontMetrics metrics(font());
    WrapMetrics wrap;
    wrap.width = LayoutWidth();
    for (int c = 0; c < 128; ++c)
        wrap.ascii[std::size_t(c)] = metrics.horizontalAdvance(QChar(c));
    auto cache = std::make_shared<QHash<char32_t, int>>();
    wrap.other = [metrics, cache](char32_t code) {
        auto found = cache->constFind(code);
        if (found != cache->constEnd())
            return *found;
        const int advance = metrics.horizontalAdvance(QString::fromUcs4(&code, 1));
        cache->insert(code, advance);
        return advance;
    };
    return wrap;
}

void ReportView::Relayout() {
    const int width = LayoutWidth();
    if (layout_ && width == layoutWidth_)
        return;
    layout_ = std::make_unique<ReportLayout>(report_, WrapMetricsNow());
    layoutWidth_ = width;
    UpdateScrollRange();
}

void ReportView::UpdateScrollRange() {
    const std::int64_t page = VisibleRowCount();
    // Rows beyond what a scroll bar can count are not met: a report the tables allow has far
    // fewer than two thousand million rows.
    const auto last = int(
        std::min<std::int64_t>(INT32_MAX, std::max<std::int64_t>(0, layout_->TotalRows() - page)));
    verticalScrollBar()->setRange(0, last);
    verticalScrollBar()->setPageStep(int(page));
    verticalScrollBar()->setSingleStep(1);
}

std::int64_t ReportView::VisibleRowCount() const {
    return std::max(1, (viewport()->height() - kMargin) / QFontMetrics(font()).lineSpacing());
}

std::int64_t ReportView::TopRow() const {
    return verticalScrollBar()->value();
}

std::int64_t ReportView::RowAtY(int y) const {
    return TopRow() + (y - kMargin) / QFontMetrics(font()).lineSpacing() - (y < kMargin ? 1 : 0);
}

std::uint64_t ReportView::TextEnd() const {
    return ReportCaret::TextEnd(*layout_);
}

QString ReportView::toPlainText() const {
    const std::string text = report_->Bytes(0, TextEnd());
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string ReportView::SelectedBytes() const {
    return report_->Bytes(caret_.SelectionBegin(), caret_.SelectionEnd());
}

bool ReportView::CaretAtEnd() const {
    return caret_.Caret() == TextEnd();
}

QStringList ReportView::VisibleRows() const {
    QStringList rows;
    const std::int64_t total = layout_->TotalRows();
    for (std::int64_t r = TopRow(); r < std::min(total, TopRow() + VisibleRowCount()); ++r) {
        const std::string_view text = layout_->Text(layout_->RowAt(r));
        rows << QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    return rows;
}

void ReportView::copy() {
    const std::uint64_t size = caret_.SelectionEnd() - caret_.SelectionBegin();
    if (size == 0)
        return;
    if (size > kClipboardLimit) {
        emit copyTooLarge(size);
        return;
    }
    const std::string bytes = SelectedBytes();
    QApplication::clipboard()->setText(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
}

void ReportView::selectAll() {
    caret_.SelectAll(*layout_);
    viewport()->update();
}

void ReportView::paintEvent(QPaintEvent*) {
    Relayout();
    QPainter painter(viewport());
    const QFontMetrics metrics(font());
    const int lineHeight = metrics.lineSpacing();
    const std::uint64_t from = caret_.SelectionBegin();
    const std::uint64_t to = caret_.SelectionEnd();
    const std::int64_t total = layout_->TotalRows();
    const std::int64_t caretRow = layout_->RowOf(caret_.Caret());
    if (report_->LineCount() == 0) {
        if (hasFocus())
            painter.fillRect(QRect(kMargin, kMargin, 1, lineHeight),
                             palette().color(QPalette::Text));
        return;
    }
    for (std::int64_t i = 0; i <= VisibleRowCount(); ++i) {
        const std::int64_t r = TopRow() + i;
        if (r >= std::max<std::int64_t>(total, 1))
            break;
        const auto row = layout_->RowAt(r);
        const std::string_view bytes = layout_->Text(row);
        const QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        const int y = kMargin + int(i) * lineHeight;
        // A selected line end shows as a blank's width of highlight after the last row.
        const bool lastRowOfLine =
            row.end == report_->LineStart(row.line) + report_->Line(row.line).size();
        const std::uint64_t rowEnd = row.end + (lastRowOfLine ? 1 : 0);
        if (from < rowEnd && to > row.begin) {
            const auto left = int(layout_->XAt(row, std::max(from, row.begin)));
            auto right = int(layout_->XAt(row, std::min(to, row.end)));
            if (lastRowOfLine && to > row.end)
                right += metrics.horizontalAdvance(QLatin1Char(' '));
            const QRect selected(kMargin + left, y, right - left, lineHeight);
            painter.fillRect(selected, palette().brush(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(kMargin, y + metrics.ascent(), text);
            painter.save();
            painter.setClipRect(selected);
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawText(kMargin, y + metrics.ascent(), text);
            painter.restore();
        } else {
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(kMargin, y + metrics.ascent(), text);
        }
        if (r == caretRow && hasFocus()) {
            const int x = kMargin + int(layout_->XAt(row, caret_.Caret()));
            painter.fillRect(QRect(x, y, 1, lineHeight), palette().color(QPalette::Text));
        }
    }
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const std::uint64_t top = layout_ ? layout_->RowAt(TopRow()).begin : 0;
    Relayout();
    verticalScrollBar()->setPageStep(int(VisibleRowCount()));
    verticalScrollBar()->setValue(int(layout_->RowOf(top)));
}

void ReportView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange && layout_) {
        layout_.reset();
        Relayout();
    }
}

void ReportView::EnsureCaretVisible() {
    const std::int64_t row = layout_->RowOf(caret_.Caret());
    if (row < TopRow())
        verticalScrollBar()->setValue(int(row));
    else if (row >= TopRow() + VisibleRowCount())
        verticalScrollBar()->setValue(int(row - VisibleRowCount() + 1));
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
    const bool extend = (event->modifiers() & Qt::ShiftModifier) != 0;
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    CaretKey key{};
    switch (event->key()) {
    case Qt::Key_Up:
        key = CaretKey::Up;
        break;
    case Qt::Key_Down:
        key = CaretKey::Down;
        break;
    case Qt::Key_PageUp:
        key = CaretKey::PageUp;
        verticalScrollBar()->setValue(int(TopRow() - VisibleRowCount()));
        break;
    case Qt::Key_PageDown:
        key = CaretKey::PageDown;
        verticalScrollBar()->setValue(int(TopRow() + VisibleRowCount()));
        break;
    case Qt::Key_Home:
        key = CaretKey::Home;
        break;
    case Qt::Key_End:
        key = CaretKey::End;
        break;
    case Qt::Key_Left:
        key = CaretKey::Left;
        break;
    case Qt::Key_Right:
        key = CaretKey::Right;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    caret_.Move(*layout_, key, extend, control, VisibleRowCount());
    EnsureCaretVisible();
    viewport()->update();
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    caret_.Point(*layout_, RowAtY(at.y()), at.x() - kMargin,
                 (event->modifiers() & Qt::ShiftModifier) != 0);
    EnsureCaretVisible();
    viewport()->update();
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    const QPoint at = event->position().toPoint();
    caret_.Point(*layout_, RowAtY(at.y()), at.x() - kMargin, true);
    EnsureCaretVisible();
    viewport()->update();
}

void ReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    caret_.SelectWord(*layout_, RowAtY(at.y()), at.x() - kMargin);
    viewport()->update();
}

void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copyAction = menu.addAction(tr("&Copy"), this, &ReportView::copy);
    copyAction->setEnabled(caret_.SelectionBegin() != caret_.SelectionEnd());
    menu.addSeparator();
    menu.addAction(tr("Select All"), this, &ReportView::selectAll);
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
