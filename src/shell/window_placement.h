// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a window goes when it is first shown, whatever the screen: each front end asks its
// toolkit for the work area and the frame, and applies what this decides.

namespace kolomir {

/// A rectangle on the screen, in the toolkit's pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

/// How thick a window's frame is around its client area, in the same pixels; the title bar is
/// in `top`.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// What a toolkit's size of a top-level window measures.
enum class SizedBy {
    Outer,  ///< the window with its frame, as Windows sizes it
    Client, ///< the area inside the frame, as Qt sizes it: the frame comes on top
};

/// A window's place: with its frame, and the client area inside it.
struct WindowPlacement {
    ScreenRect outer;
    ScreenRect client;
};

/// Where a window of `width` x `height` (measured as `sizedBy` says) goes on the work area
/// `workArea`, all in the toolkit's pixels: centred on it, and where it is larger, cut to the
/// work area and put at its edge, so that its title bar and menu are on screen.
WindowPlacement PlaceWindow(const ScreenRect& workArea, const FrameMargins& frame, int width,
                            int height, SizedBy sizedBy);

/// The width a title bar needs to show its caption whole, frame aside, from the caption's width
/// in the system's title font and the width of a title bar button: boxes are sized by their
/// text, and the window manager cuts a caption to the box. It may draw the title in a font of
/// its own, which no toolkit tells (wine's boxes get the desktop's): so half as much again as the
/// text, then the icon and the three buttons and one more for the gaps.
int CaptionRoom(int captionTextWidth, int titleButtonWidth);

} // namespace kolomir
