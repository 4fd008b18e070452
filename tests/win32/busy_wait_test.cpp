// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The wait before the busy dialog: the window paints, the player's keys wait for the job's end.

#include "shell/job_signal.h"
#include "win32/busy_dialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace kolomir::win32 {
namespace {

using namespace std::chrono_literals;

int paints = 0;
int keys = 0;
std::function<void()> onPaint; ///< run at each paint while set

LRESULT CALLBACK Counting(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        ++paints;
        if (onPaint)
            onPaint();
        return 0;
    }
    if (message == WM_KEYDOWN)
        ++keys;
    return DefWindowProcW(window, message, w, l);
}

TEST(WaitPainting, PaintsAndHoldsTheKeysUntilTheJobEnds) {
    WNDCLASSW type{};
    type.lpfnWndProc = &Counting;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"KolomirPaintCounter";
    RegisterClassW(&type);
    const HWND window = CreateWindowExW(0, type.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                        100, nullptr, nullptr, type.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    paints = keys = 0;
    InvalidateRect(window, nullptr, TRUE);
    PostMessageW(window, WM_KEYDOWN, VK_NEXT, 0);

    // Only a paint handled by the wait can end it before its threshold.
    JobSignal painted;
    onPaint = [&painted] { painted.Release(); };
    EXPECT_TRUE(WaitPainting(painted, 60s));
    onPaint = nullptr;
    EXPECT_GT(paints, 0);
    EXPECT_EQ(keys, 0);

    JobSignal never;
    EXPECT_FALSE(WaitPainting(never, 1ms));

    // The job ends on its own thread once the wait is under way (it has painted); the wait must
    // wake at that, not at its threshold.
    JobSignal released;
    std::thread job;
    bool started = false;
    onPaint = [&] {
        if (!std::exchange(started, true))
            job = std::thread([&released] { released.Release(); });
    };
    InvalidateRect(window, nullptr, TRUE);
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_TRUE(WaitPainting(released, 60s));
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 30s) << "woken by the threshold";
    if (job.joinable())
        job.join();
    onPaint = nullptr;

    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    EXPECT_EQ(keys, 1);
    DestroyWindow(window);
}

} // namespace
} // namespace kolomir::win32
