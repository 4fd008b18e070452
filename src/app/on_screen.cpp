// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/on_screen.h"

#include "shell/window_placement.h"

#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace kolomir {

namespace {

// While the window manager puts its frame around the window, Qt can see it for a moment with
// margins that make no frame at all.
bool FrameKnown(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    return outer != window.geometry() && outer.contains(window.geometry());
}

QRect WorkArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void Place(QWidget& window) {
    const QRect area = WorkArea(window);
    const QRect client = window.geometry();
    const QRect outer = window.frameGeometry();
    const FrameMargins frame{client.left() - outer.left(), client.top() - outer.top(),
                             outer.right() - client.right(), outer.bottom() - client.bottom()};
    // Qt sizes a window by its client area, which holds the menu bar.
    const ScreenRect placed = PlaceWindow({area.x(), area.y(), area.width(), area.height()}, frame,
                                          client.width(), client.height(), SizedBy::Client)
                                  .client;
    window.setGeometry(placed.left, placed.top, placed.width, placed.height);
}

// A window manager gives a window its frame once the window is on screen, and Qt learns of it
// without an event: until then the window is looked at every little while, and placed again
// if its frame sticks out of the work area.
void PlaceOnceFramed(QWidget& window) {
    constexpr int kLooks = 100;
    constexpr int kEveryMs = 20;
    auto* timer = new QTimer(&window);
    timer->setInterval(kEveryMs);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, target = QPointer<QWidget>(&window), looks = 0]() mutable {
                         QWidget* const shown = target.data();
                         if (shown == nullptr || ++looks > kLooks) {
                             timer->deleteLater();
                             return;
                         }
                         if (!FrameKnown(*shown))
                             return;
                         if (!WorkArea(*shown).contains(shown->frameGeometry()))
                             Place(*shown);
                         timer->deleteLater();
                     });
    timer->start();
}

} // namespace

void PlaceOnScreen(QWidget& window) {
    Place(window);
    if (!FrameKnown(window))
        PlaceOnceFramed(window);
}

} // namespace kolomir
