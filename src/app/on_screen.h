// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace kolomir {

/// Centres the top-level `window` on the work area of its screen at its size, cut to the work
/// area where it is larger, so that its title bar and menu are on screen (PlaceWindow). The
/// frame counts once the window system has given the window one.
void PlaceOnScreen(QWidget& window);

} // namespace kolomir
