// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message boxes: as wide as their caption needs, however short the message.

#include "win32/message_box.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace kolomir::win32 {
namespace {

// The least width that shows `caption` whole: its text and the title bar's three buttons, with
// no room to spare.
int LeastCaptionWidth(const std::wstring& caption) {
    return CaptionTextWidth(caption) + 3 * GetSystemMetrics(SM_CXSIZE);
}

// Wine sized a box by its text alone and cut the program's name in the caption to "K... .0".
TEST(MessageBoxes, IsAsWideAsItsCaptionNeedsWithItsContentsCentred) {
    const std::wstring caption = L"Kolomir v1.1.0.0";
    for (const std::wstring text : {L"OK", L"Не хватает памяти."}) {
        SCOPED_TRACE(test::Utf8(text));
        RECT frame{};
        RECT client{};
        RECT button{};
        std::thread player([&] {
            HWND box = nullptr;
            test::WaitUntil([&] {
                box = FindWindowW(L"#32770", caption.c_str());
                return box != nullptr && IsWindowVisible(box);
            });
            if (box == nullptr)
                return;
            GetWindowRect(box, &frame);
            GetClientRect(box, &client);
            GetWindowRect(GetDlgItem(box, IDOK), &button);
            MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&button), 2);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(ShowMessageBox(nullptr, text, caption, MB_OK | MB_ICONERROR), IDOK);
        player.join();
        EXPECT_GE(frame.right - frame.left, LeastCaptionWidth(caption));
        // Within a few pixels: wine itself centres a box's buttons a frame's width off.
        EXPECT_NEAR((button.left + button.right) / 2, client.right / 2, client.right / 20);
    }
}

} // namespace
} // namespace kolomir::win32
