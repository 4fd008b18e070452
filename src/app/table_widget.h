// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>

namespace kolomir {

class TableView;

/// Paints a shell TableView and forwards the mouse, the keys and the scroll bars to it: the
/// header, the rows in view and the totals row, as the view lays them out. Only the rows in
/// view are touched, so a table of any length paints as fast as a short one.
class TableWidget final : public QAbstractScrollArea {
    Q_OBJECT
public:
    /// A widget over `table`, which must outlive it.
    TableWidget(TableView& table, QWidget* parent = nullptr);

    /// The table has new rows or a new order: measures its font and paints it anew.
    void Refresh();

signals:
    /// A copy of the selection that the clipboard cannot take, of `bytes` bytes.
    void copyTooLarge(quint64 bytes);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Measure();
    void SyncBars();

    TableView& table_;
    bool syncing_ = false;
};

} // namespace kolomir
