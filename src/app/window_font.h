#pragma once

#include <QFont>

namespace kolomir {

/// Makes the look-alike of "MS Sans Serif" from Debian's fonts-wine usable when it is
/// installed and the system has no font of that name; does nothing otherwise.
void LoadWindowFont();

/// The windows' font: "MS Sans Serif" at `points`, with close sans-serif fallbacks.
QFont WindowFont(int points, bool bold = false);

} // namespace kolomir
