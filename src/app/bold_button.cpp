#include "app/bold_button.h"

#include "app/window_font.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kolomir {

BoldButton::BoldButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void BoldButton::paintEvent(QPaintEvent* event) {
    if (CanEmbolden(font())) {
        QPushButton::paintEvent(event);
        return;
    }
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
