// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_widget.h"

#include "shell/numbers_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <cmath>

namespace kolomir {

// The colour comes out opaque, as QColor's alpha defaults to 255.
QColor ToQColor(Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

ChartWidget::ChartWidget(const NumbersView& view, QWidget* parent) : QWidget(parent), view_(view) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(kChartBackground));
    setPalette(colours);
}

// Points become pixels at 96 to the inch, times the screen's scale: 9 points give 12 pixels at
// scale 1 and 18 at 1.5, where a title gets 21.6, rounded to 22. A font sized in pixels reports no
// point size, hence the fallback to 9.
QFont ChartWidget::FontOf(ShapeRole role) const {
    // The shapes are in device pixels, so the fonts are too: the painter draws unscaled.
    QFont font = this->font();
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    double pixels = points * 96.0 / 72.0 * devicePixelRatioF();
    if (role == ShapeRole::Title) {
        pixels *= 1.2;
        font.setBold(true);
    }
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    return font;
}

// The view lays out the chart but cannot measure text, so it gets two functions that do so with
// the very fonts paintEvent uses. A widget 300 wide at scale 1.5 asks for a chart 450 wide.
std::vector<ChartShape> ChartWidget::Shapes() const {
    const double scale = devicePixelRatioF();
    ChartFonts fonts;
    fonts.width = [this](ShapeRole role, std::string_view text) {
        return QFontMetrics(FontOf(role))
            .horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
    };
    fonts.height = [this](ShapeRole role) { return QFontMetrics(FontOf(role)).height(); };
    return view_.Chart(int(std::lround(width() * scale)), int(std::lround(height() * scale)), scale,
                       fonts);
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double scale = devicePixelRatioF();
    // Undoes the scaling Qt applies to the painter, so that one unit is one device pixel, as in
    // the shapes.
    painter.scale(1.0 / scale, 1.0 / scale);
    for (const ChartShape& shape : Shapes()) {
        const QRect box(shape.x, shape.y, shape.width, shape.height);
        if (shape.kind != ShapeKind::Text) {
            painter.fillRect(box, ToQColor(shape.Colour()));
            continue;
        }
        painter.setFont(FontOf(shape.role));
        painter.setPen(ToQColor(shape.Colour()));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                         QString::fromStdString(shape.text));
    }
}

} // namespace kolomir
