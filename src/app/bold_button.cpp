// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bold_button.h"

#include "app/window_font.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kolomir {

BoldButton::BoldButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void BoldButton::keyPressEvent(QKeyEvent* event) {
    // A button outside a dialog is no default button, so Qt would leave Enter to the window,
    // which does nothing with it.
    if (!event->isAutoRepeat() &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void BoldButton::paintEvent(QPaintEvent* event) {
    if (CanEmbolden(font()))
        QPushButton::paintEvent(event);
    else
        PaintStruckTwice();
    if (hasFocus()) {
        // The style's own focus mark is a faint tint in some styles and missing in others.
        QPainter painter(this);
        QPen pen(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void BoldButton::PaintStruckTwice() {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    option.text = caption;
    option.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
    option.rect.translate(1, 0);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

} // namespace kolomir
