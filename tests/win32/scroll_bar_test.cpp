// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll bars' translation table: a model's range onto a window's bar, and each bar's and
// the wheel's messages onto the model they belong to.

#include "win32/gdi.h"
#include "win32/scroll_bar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace kolomir::win32 {
namespace {

// A hidden window with both bars, for as long as the test runs.
class BarsWindow {
public:
    BarsWindow() {
        window_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED | WS_VSCROLL | WS_HSCROLL, 0, 0,
                                  300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~BarsWindow() { DestroyWindow(window_); }
    // A copy would hold the same handle, and the second destructor would destroy a window already
    // gone.
    BarsWindow(const BarsWindow&) = delete;
    BarsWindow& operator=(const BarsWindow&) = delete;
    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

TEST(ScrollBar, ShowsTheModelsRangeWithTheThumbStoppingAtTheLast) {
    const BarsWindow window;
    ASSERT_NE(window.Handle(), nullptr);
    struct Case {
        const char* name;
        ScrollBarRange range;
        int max;
    };
    // The bar runs from 0 to last position + page - 1, because Windows stops the thumb at nMax -
    // nPage + 1. With 990 and a page of 10, nMax is 999 and the thumb stops at 999 - 10 + 1 = 990.
    // For INT_MAX the same sum would overflow an int, so the expected maximum is capped at INT_MAX
    // - 1.
    const Case cases[] = {
        {"rows", {990, 10, 500}, 999},
        {"all in view", {0, 10, 0}, 9},
        {"as long as a bar counts", {INT_MAX, 10, 7}, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        SetScrollBar(window.Handle(), SB_VERT, c.range, true);
        SCROLLINFO info{};
        // GetScrollInfo needs the structure's size and the mask of wanted fields set before the
        // call.
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        ASSERT_TRUE(GetScrollInfo(window.Handle(), SB_VERT, &info)) << c.name;
        EXPECT_EQ(info.nMin, 0) << c.name;
        EXPECT_EQ(info.nMax, c.max) << c.name;
        EXPECT_EQ(info.nPage, UINT(c.range.page)) << c.name;
        EXPECT_EQ(info.nPos, c.range.position) << c.name;
    }
}

TEST(ScrollBar, EachMessageMovesItsOwnModel) {
    const BarsWindow window;
    ASSERT_NE(window.Handle(), nullptr);
    // 1000 rows, 10 in view; 900 pixels across, 300 in view, a line 34 wide.
    struct Case {
        const char* name;
        UINT message;
        int code; ///< the bar's code, or the wheel's turn
        bool horizontal;
        bool handled;
        std::int64_t down;
        std::int64_t across;
    };
    // The wheel's step for a page of 10 rows comes from WheelLines, so the notch case expects 500
    // plus that step, not a fixed count.
    const std::int64_t wheel = WheelLines(10);
    // Both models hold their ends: down stops at 1000 - 10 = 990 and across at 900 - 300 = 600,
    // while a page left from 100 would reach -200 and stops at 0. A message can be handled and
    // still move nothing, as the end of a drag does.
    const Case cases[] = {
        {"a line down", WM_VSCROLL, SB_LINEDOWN, true, true, 501, 100},
        {"a page up", WM_VSCROLL, SB_PAGEUP, true, true, 490, 100},
        {"the bottom", WM_VSCROLL, SB_BOTTOM, true, true, 990, 100},
        {"the top", WM_VSCROLL, SB_TOP, true, true, 0, 100},
        {"a line right", WM_HSCROLL, SB_LINERIGHT, true, true, 500, 134},
        {"a page left", WM_HSCROLL, SB_PAGELEFT, true, true, 500, 0},
        {"the right end", WM_HSCROLL, SB_RIGHT, true, true, 500, 600},
        {"the end of a drag", WM_VSCROLL, SB_ENDSCROLL, true, true, 500, 100},
        {"a notch towards the player", WM_MOUSEWHEEL, -WHEEL_DELTA, true, true, 500 + wheel, 100},
        {"sideways with no such bar", WM_HSCROLL, SB_LINERIGHT, false, false, 500, 100},
        {"not a scroll at all", WM_KEYDOWN, VK_NEXT, true, false, 500, 100},
    };
    for (const Case& c : cases) {
        // Fresh models for each case, so that every expected position counts from 500 and 100.
        ScrollModel down;
        down.SetExtent(1000, 10);
        down.ScrollTo(500);
        ScrollModel across(ScrollRules{34});
        across.SetExtent(900, 300);
        across.ScrollTo(100);
        // A wheel message carries its turn in the high word: -120 goes in as 0xFF88 and reads back
        // as -120 when taken as a signed short. A bar message has its code in the low word, and a
        // key message is the key code itself.
        const WPARAM w = c.message == WM_MOUSEWHEEL ? MAKEWPARAM(0, WORD(c.code))
                         : c.message == WM_KEYDOWN  ? WPARAM(c.code)
                                                    : MAKEWPARAM(WORD(c.code), 0);
        EXPECT_EQ(
            ScrollMessage(window.Handle(), c.message, w, down, c.horizontal ? &across : nullptr),
            c.handled)
            << c.name;
        // Both positions are checked each time, so a message that moves the other model fails too.
        EXPECT_EQ(down.Position(), c.down) << c.name;
        EXPECT_EQ(across.Position(), c.across) << c.name;
    }
}

} // namespace
} // namespace kolomir::win32
