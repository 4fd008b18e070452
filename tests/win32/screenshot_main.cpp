// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's picture of the Windows window: kolomir.exe started in a folder with a
// history and a bet list, the list opened and "Show" clicked, then the window as the screen
// shows it saved as a BMP; with a second file, the About dialog as well. With KOLOMIR_SHOT_VIEWS
// naming a folder, the window is then made larger and its Bets and Numbers views are saved there
// too, as bets.bmp and numbers.bmp. With KOLOMIR_SHOT_DIALOGS naming a folder, Draws > Add draw...
// and Paste draws... are filled in as a player fills them and saved there as add-draw.bmp and
// paste-draws.bmp.
//
// Usage: kolomir_win32_screenshot KOLOMIR.EXE FOLDER OUT.bmp [ABOUT.bmp]

#include "win32/control_ids.h"
#include "window_driver.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using kolomir::test::RunningWindow;

// The screen's pixels under `window`'s outer frame, as a 24-bit bottom-up BMP file.
bool SaveWindow(HWND window, const std::filesystem::path& file) {
    RECT frame{};
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const HDC screen = GetDC(nullptr);
    const HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    const HBITMAP pixels = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(copy, pixels);
    BitBlt(copy, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
    GdiFlush();
    const auto stride = std::size_t((width * 3 + 3) & ~3);
    const std::size_t size = stride * std::size_t(height);
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = DWORD(header.bfOffBits + size);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(static_cast<const char*>(bits), std::streamsize(size));
    SelectObject(copy, old);
    DeleteObject(pixels);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return bool(out);
}

HWND FindAbout(HWND owner) {
    DWORD process = 0;
    GetWindowThreadProcessId(owner, &process);
    HWND found = nullptr;
    kolomir::test::WaitUntil([&] {
        found = FindWindowW(KOLOMIR_ABOUT_CLASS, nullptr);
        return found != nullptr && IsWindowVisible(found);
    });
    return found;
}

// Picks the tab of `view` as a click would, then saves the window as `file`.
bool SaveView(RunningWindow& program, HWND main, int view, const std::filesystem::path& file) {
    // Without TCS_BUTTONS, moving the tabs' focus picks the tab and tells the window so.
    SendMessageW(program.Control(IDC_TABS), TCM_SETCURFOCUS, WPARAM(view), 0);
    Sleep(1500);
    return SaveWindow(main, file);
}

// The views in a window larger than the design's, where they have room to show.
bool SaveViews(RunningWindow& program, HWND main, const std::filesystem::path& folder) {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    SetWindowPos(main, nullptr, 0, 0, MulDiv(1000, dpi, 96), MulDiv(740, dpi, 96), SWP_NOZORDER);
    return SaveView(program, main, 1, folder / "bets.bmp") &&
           SaveView(program, main, 2, folder / "numbers.bmp") &&
           SaveView(program, main, 0, folder / "report.bmp");
}

// Puts `text` on the clipboard and pastes it into `box`, as the player does: a multi-line box
// reports no change for a WM_SETTEXT.
void Paste(HWND box, const std::wstring& text) {
    if (!OpenClipboard(nullptr))
        return;
    EmptyClipboard();
    if (const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(copy)));
        GlobalUnlock(copy);
        SetClipboardData(CF_UNICODETEXT, copy);
    }
    CloseClipboard();
    SendMessageW(box, WM_PASTE, 0, 0);
}

// Add draw... with a draw typed in, and Paste draws... with lines of a results page pasted.
bool SaveDrawDialogs(RunningWindow& program, const std::filesystem::path& folder) {
    program.Command(kolomir::MenuCommand::AddDraw);
    const HWND add = program.WaitForWindow(KOLOMIR_ADD_DRAW_CLASS);
    if (add == nullptr)
        return false;
    const wchar_t* numbers[] = {L"7", L"1", L"45", L"20", L"13", L"9"};
    for (int i = 0; i < 6; ++i)
        SendMessageW(GetDlgItem(add, IDC_EDIT_NUMBER1 + i), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(numbers[i]));
    Sleep(1500);
    const bool added = SaveWindow(add, folder / "add-draw.bmp");
    PostMessageW(add, WM_CLOSE, 0, 0);
    Sleep(500);

    program.Command(kolomir::MenuCommand::PasteDraws);
    const HWND paste = program.WaitForWindow(KOLOMIR_PASTE_DRAWS_CLASS);
    if (paste == nullptr)
        return false;
    Paste(GetDlgItem(paste, IDC_EDIT_PASTED), L"Тираж\tДата\tВыигрышные номера\r\n"
                                              L"642\t14.12.2026\t4, 17, 22, 31, 38, 44\r\n"
                                              L"641\t11.12.2026\t2, 9, 15, 27, 33, 40\r\n"
                                              L"640\t07.12.2026\t6, 12, 19, 23, 35, 41\r\n"
                                              L"639\t04.12.2026\t5, 8\r\n");
    Sleep(1500);
    const bool pasted = SaveWindow(paste, folder / "paste-draws.bmp");
    PostMessageW(paste, WM_CLOSE, 0, 0);
    Sleep(500);
    return added && pasted;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fputs(
            "usage: kolomir_win32_screenshot KOLOMIR.EXE FOLDER OUT.bmp [ABOUT.bmp [BUSY.bmp]]\n"
            "(with BUSY.bmp: the busy dialog of a long run only)\n",
            stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    RunningWindow program(argv[1], folder);
    const HWND main = program.MainWindow();
    if (main == nullptr) {
        std::fputs("the window did not come\n", stderr);
        return 1;
    }
    if (!program.OpenBets(std::filesystem::absolute(folder / "bets.txt").wstring())) {
        std::fputs("the bet list was not opened\n", stderr);
        return 1;
    }
    program.Command(IDC_BUTTON_SHOW);
    // A long run's busy dialog, when a fifth path asks for it.
    if (argc > 5) {
        HWND busy = nullptr;
        kolomir::test::WaitUntil([&] {
            busy = FindWindowW(KOLOMIR_BUSY_CLASS, nullptr);
            return busy != nullptr && IsWindowVisible(busy);
        });
        Sleep(400);
        return busy != nullptr && SaveWindow(busy, argv[5]) ? 0 : 1;
    }
    if (!kolomir::test::WaitUntil([&] { return !program.ReportText().empty(); })) {
        std::fputs("no report came\n", stderr);
        return 1;
    }
    SetForegroundWindow(main);
    SetFocus(program.Control(IDC_MEMO1));
    // Time for the last paint to reach the screen.
    Sleep(1500);
    if (!SaveWindow(main, argv[3]))
        return 1;
    if (argc > 4) {
        program.Command(kolomir::MenuCommand::About);
        const HWND about = FindAbout(main);
        if (about == nullptr)
            return 1;
        Sleep(1500);
        if (!SaveWindow(about, argv[4]))
            return 1;
        PostMessageW(about, WM_COMMAND, IDC_BUTTON_CLOSE, 0);
        Sleep(300);
    }
    if (const wchar_t* dialogs = _wgetenv(L"KOLOMIR_SHOT_DIALOGS");
        dialogs != nullptr && *dialogs != 0 && !SaveDrawDialogs(program, dialogs))
        return 1;
    if (const wchar_t* views = _wgetenv(L"KOLOMIR_SHOT_VIEWS"); views != nullptr && *views != 0)
        return SaveViews(program, main, views) ? 0 : 1;
    return 0;
}
