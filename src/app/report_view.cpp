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
    caret_ = anchor_ = TextEnd();
    caretX_.reset();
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
    // The '\n' that ends the last line starts no row of its own.
    return report_->Size() == 0 ? 0 : report_->Size() - 1;
}

QString ReportView::toPlainText() const {
    const std::string text = report_->Bytes(0, TextEnd());
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string ReportView::SelectedBytes() const {
    return report_->Bytes(std::min(anchor_, caret_), std::max(anchor_, caret_));
}

bool ReportView::CaretAtEnd() const {
    return caret_ == TextEnd();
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
    const std::uint64_t size = std::max(anchor_, caret_) - std::min(anchor_, caret_);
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
    anchor_ = 0;
    caret_ = TextEnd();
    viewport()->update();
}

void ReportView::paintEvent(QPaintEvent*) {
    Relayout();
    QPainter painter(viewport());
    const QFontMetrics metrics(font());
    const int lineHeight = metrics.lineSpacing();
    const std::uint64_t from = std::min(anchor_, caret_);
    const std::uint64_t to = std::max(anchor_, caret_);
    const std::int64_t total = layout_->TotalRows();
    const std::int64_t caretRow = layout_->RowOf(caret_);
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
            const int x = kMargin + int(layout_->XAt(row, caret_));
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

void ReportView::MoveCaret(std::uint64_t offset, bool extend) {
    caret_ = std::min(offset, TextEnd());
    if (!extend)
        anchor_ = caret_;
    EnsureCaretVisible();
    viewport()->update();
}

void ReportView::EnsureCaretVisible() {
    const std::int64_t row = layout_->RowOf(caret_);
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
    const std::int64_t row = layout_->RowOf(caret_);
    const auto at = layout_->RowAt(row);
    const std::int64_t x = caretX_.value_or(layout_->XAt(at, caret_));
    auto vertical = [&](std::int64_t rows) {
        const std::int64_t target = std::clamp<std::int64_t>(
            row + rows, 0, std::max<std::int64_t>(0, layout_->TotalRows() - 1));
        if (target == row) {
            MoveCaret(rows > 0 ? layout_->RowAt(target).end : layout_->RowAt(target).begin, extend);
        } else {
            MoveCaret(layout_->OffsetAt(target, x), extend);
        }
        caretX_ = x;
    };
    const std::string_view line =
        report_->LineCount() == 0 ? std::string_view() : report_->Line(at.line);
    const std::uint64_t lineStart = report_->LineCount() == 0 ? 0 : report_->LineStart(at.line);
    auto within = [&](std::uint64_t offset) { return std::size_t(offset - lineStart); };
    switch (event->key()) {
    case Qt::Key_Up:
        vertical(-1);
        return;
    case Qt::Key_Down:
        vertical(1);
        return;
    case Qt::Key_PageUp:
        verticalScrollBar()->setValue(int(TopRow() - VisibleRowCount()));
        vertical(-VisibleRowCount());
        return;
    case Qt::Key_PageDown:
        verticalScrollBar()->setValue(int(TopRow() + VisibleRowCount()));
        vertical(VisibleRowCount());
        return;
    case Qt::Key_Home:
        caretX_.reset();
        MoveCaret(control ? 0 : at.begin, extend);
        return;
    case Qt::Key_End:
        caretX_.reset();
        MoveCaret(control ? TextEnd() : at.end, extend);
        return;
    case Qt::Key_Left:
        caretX_.reset();
        if (caret_ == lineStart && caret_ > 0)
            MoveCaret(caret_ - 1, extend);
        else
            MoveCaret(lineStart + LineWrapper::Step(line, within(caret_), false), extend);
        return;
    case Qt::Key_Right:
        caretX_.reset();
        if (within(caret_) >= line.size())
            MoveCaret(caret_ + 1, extend);
        else
            MoveCaret(lineStart + LineWrapper::Step(line, within(caret_), true), extend);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    caretX_.reset();
    const QPoint at = event->position().toPoint();
    MoveCaret(layout_->OffsetAt(RowAtY(at.y()), at.x() - kMargin),
              (event->modifiers() & Qt::ShiftModifier) != 0);
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    const QPoint at = event->position().toPoint();
    MoveCaret(layout_->OffsetAt(RowAtY(at.y()), at.x() - kMargin), true);
}

void ReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || report_->LineCount() == 0)
        return;
    // The word under the pointer: a run of anything but blanks.
    const QPoint at = event->position().toPoint();
    const std::uint64_t offset = layout_->OffsetAt(RowAtY(at.y()), at.x() - kMargin);
    const std::size_t index = report_->LineAt(offset);
    const std::string_view line = report_->Line(index);
    const std::uint64_t start = report_->LineStart(index);
    auto begin = std::size_t(std::min<std::uint64_t>(offset - start, line.size()));
    std::size_t end = begin;
    while (begin > 0 && line[begin - 1] != ' ')
        --begin;
    while (end < line.size() && line[end] != ' ')
        ++end;
    anchor_ = start + begin;
    caret_ = start + end;
    viewport()->update();
}

void ReportView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copyAction = menu.addAction(tr("&Copy"), this, &ReportView::copy);
    copyAction->setEnabled(anchor_ != caret_);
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
