#pragma once

#include <QFont>

namespace kolomir {

/// Makes the look-alike of "MS Sans Serif" from Debian's fonts-wine usable when it is
/// installed and the system has no font of that name; does nothing otherwise.
void LoadWindowFont();

/// The windows' font: "MS Sans Serif" at `points`, with close sans-serif fallbacks.
QFont WindowFont(int points, bool bold = false);

/// Whether text in `font` really comes out bold: false for a bitmap font without a bold face,
/// which Qt draws in its regular weight.
bool CanEmbolden(const QFont& font);

} // namespace kolomir
