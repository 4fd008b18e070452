// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_placement.h"

#include "shell/window_design.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kolomir {

void PrintTo(const ScreenRect& r, std::ostream* out) {
    *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

namespace {

struct PlacementCase {
    const char* name;
    ScreenRect workArea;
    FrameMargins frame;
    int width;
    int height;
    SizedBy sizedBy;
    ScreenRect outer;
};

void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << c.name;
}

class PlaceWindowTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceWindowTest, CentresAndKeepsTheTitleBarOnTheWorkArea) {
    const PlacementCase& c = GetParam();
    const WindowPlacement placed = PlaceWindow(c.workArea, c.frame, c.width, c.height, c.sizedBy);
    EXPECT_EQ(placed.outer, c.outer);
    EXPECT_EQ(placed.client, (ScreenRect{c.outer.left + c.frame.left, c.outer.top + c.frame.top,
                                         c.outer.width - c.frame.left - c.frame.right,
                                         c.outer.height - c.frame.top - c.frame.bottom}));
    // The title bar and the menu below it are on the work area.
    EXPECT_GE(placed.outer.top, c.workArea.top);
    EXPECT_LE(placed.outer.top + placed.outer.height, c.workArea.top + c.workArea.height);
    EXPECT_GE(placed.outer.left, c.workArea.left);
}

// The main window's design, 500 x 550, on the screens where it was found off the screen and on
// ones where it fits as it always did.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceWindowTest,
    testing::Values(
        // Windows sizes the frame with the window: 1920 x 1080 at 96 dpi, a task bar of 40.
        PlacementCase{"fits, sized by the frame",
                      {0, 0, 1920, 1040},
                      {8, 51, 8, 8},
                      500,
                      550,
                      SizedBy::Outer,
                      {710, 245, 500, 550}},
        // Qt sizes the client; the frame comes on top and is centred with it.
        PlacementCase{"fits, sized by the client",
                      {0, 0, 1024, 768},
                      {1, 23, 1, 1},
                      500,
                      550,
                      SizedBy::Client,
                      {261, 97, 502, 574}},
        // Qt at a scale of 2 on 1280 x 1024: 640 x 512 of its pixels.
        PlacementCase{"taller than the screen",
                      {0, 0, 640, 512},
                      {1, 12, 1, 1},
                      500,
                      550,
                      SizedBy::Client,
                      {69, 0, 502, 512}},
        // 1920 x 1080 at 192 dpi: the design doubled, 1000 x 1100, under a task bar of 80.
        PlacementCase{"taller than the work area",
                      {0, 80, 1920, 1000},
                      {16, 100, 16, 16},
                      1000,
                      1100,
                      SizedBy::Outer,
                      {460, 80, 1000, 1000}},
        PlacementCase{"wider and taller",
                      {100, 50, 400, 300},
                      {4, 30, 4, 4},
                      500,
                      550,
                      SizedBy::Outer,
                      {100, 50, 400, 300}},
        PlacementCase{"a work area to the left of the main screen",
                      {-1280, 0, 1280, 1024},
                      {1, 23, 1, 1},
                      500,
                      550,
                      SizedBy::Client,
                      {-891, 225, 502, 574}}));

TEST(PlaceWindow, AWorkAreaSmallerThanTheFrameStillGetsTheFrame) {
    const WindowPlacement placed =
        PlaceWindow({0, 0, 20, 10}, {4, 30, 4, 4}, kMainWindow.outerWidth, kMainWindow.outerHeight,
                    SizedBy::Outer);
    EXPECT_EQ(placed.outer, (ScreenRect{0, 0, 20, 34}));
    EXPECT_EQ(placed.client, (ScreenRect{4, 30, 12, 0}));
}

} // namespace
} // namespace kolomir
