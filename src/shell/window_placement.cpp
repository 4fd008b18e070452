// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_placement.h"

#include <algorithm>

namespace kolomir {

WindowPlacement PlaceWindow(const ScreenRect& workArea, const FrameMargins& frame, int width,
                            int height, SizedBy sizedBy) {
    const int frameWidth = frame.left + frame.right;
    const int frameHeight = frame.top + frame.bottom;
    if (sizedBy == SizedBy::Client) {
        width += frameWidth;
        height += frameHeight;
    }
    // A window taller than the screen, centred, would have its title bar above the screen's
    // top: out of reach of the mouse, with the menu under it cut in half.
    width = std::max(std::min(width, workArea.width), frameWidth);
    height = std::max(std::min(height, workArea.height), frameHeight);
    WindowPlacement placement;
    placement.outer = {workArea.left + (workArea.width - width) / 2,
                       workArea.top + (workArea.height - height) / 2, width, height};
    placement.outer.left = std::max(placement.outer.left, workArea.left);
    placement.outer.top = std::max(placement.outer.top, workArea.top);
    placement.client = {placement.outer.left + frame.left, placement.outer.top + frame.top,
                        width - frameWidth, height - frameHeight};
    return placement;
}

int CaptionRoom(int captionTextWidth, int titleButtonWidth) {
    return captionTextWidth * 3 / 2 + 5 * titleButtonWidth;
}

} // namespace kolomir
