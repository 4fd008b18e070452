// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace kolomir {

/// A push button whose caption is bold also in a bitmap font that has no bold face: there it
/// strikes the caption twice, one pixel apart, as the classic desktops did. Like the buttons of
/// those desktops it shows its focus as a dotted frame and takes Enter as well as Space.
class BoldButton : public QPushButton {
    Q_OBJECT

public:
    BoldButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PaintStruckTwice();
};

} // namespace kolomir
