// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/numbers_chart.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <vector>

namespace kolomir {

class NumbersView;

/// `colour` as Qt takes it.
QColor ToQColor(Rgb colour);

/// Paints the Numbers view's chart with QPainter, from the shapes the shell computes for the
/// widget's size in device pixels, so that it stays sharp on a scaled screen.
class ChartWidget final : public QWidget {
    Q_OBJECT
public:
    /// A widget over `view`, which must outlive it.
    ChartWidget(const NumbersView& view, QWidget* parent = nullptr);

    /// The shapes for the widget's present size and scale, in device pixels.
    std::vector<ChartShape> Shapes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont FontOf(ShapeRole role) const;

    const NumbersView& view_;
};

} // namespace kolomir
