// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace kolomir {

/// Makes the look-alike of "MS Sans Serif" from Debian's fonts-wine usable when it is
/// installed and the system has no font of that name; does nothing otherwise.
void LoadWindowFont();

/// The windows' font for the primary screen: WindowFontAtScale at that screen's scale.
QFont WindowFont(int points, bool bold = false);

/// The windows' font on a screen that draws `scale` device pixels per pixel of the 96-dpi
/// layout: "MS Sans Serif" at `points` where it can be drawn at that size, otherwise (and as
/// fallbacks) close scalable sans-serif families.
QFont WindowFontAtScale(int points, bool bold, double scale);

/// How many device pixels the primary screen draws per pixel of the 96-dpi layout.
double ScreenScale();

/// Whether text in `font` really comes out bold: false for a bitmap font without a bold face,
/// which Qt draws in its regular weight.
bool CanEmbolden(const QFont& font);

} // namespace kolomir
