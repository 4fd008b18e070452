// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/report_area.h"

#include <QAbstractScrollArea>

#include <memory>

namespace kolomir {

/// The report area drawn with Qt: a read-only view over a report store that paints only the
/// rows in view, so a report of any size shows at once. What it shows and how keys, clicks and
/// the wheel move it is ReportArea's; this class turns Qt's events into its calls and paints
/// what it gives. A copy larger than the clipboard can hold is not made: copyTooLarge says so.
class ReportView : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// An empty report area.
    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    /// What the area shows, where, and what is selected.
    const ReportArea& Area() const { return area_; }
    /// Shows the report of `layout` (none: nothing) with the caret and the view at its end.
    void Present(std::unique_ptr<ReportLayout> layout);

public slots:
    /// Puts the selection on the clipboard, or reports it too large through copyTooLarge.
    void copy();
    /// Selects the whole report.
    void selectAll();

signals:
    /// A copy of `bytes` bytes was refused as larger than the clipboard can hold.
    void copyTooLarge(quint64 bytes);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TakeFont();
    void Refresh();

    ReportArea area_;
    bool refreshing_ = false; // the scroll bar is being set from the area
};

} // namespace kolomir
