// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program of a Start-menu entry as the Start menu does, for the installer's check
// (tools/check-windows-msi): reads the shortcut through the system's own shell-link object,
// starts its target with its arguments in its working folder, and tells what the player sees
// first, the box of a failed start-up or the window; then closes them as the player would.
//
// Usage: kolomir_win32_shortcut_start [--read] LINK.lnk
// Prints, in UTF-8, one line each: target=, arguments=, folder=; then, unless --read, box= with
// the box's text (its line ends as \n) or box=none when the window came without one. Exits 0
// once the window has come (or the shortcut is read), 1 if it did not.

#include "win32/control_ids.h"
#include "window_driver.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

using kolomir::test::RunningWindow;
using kolomir::test::Utf8;

void Print(const char* key, const std::string& value) {
    std::string line = std::string(key) + "=";
    for (const char c : value)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

struct Shortcut {
    std::wstring target;
    std::wstring arguments;
    std::wstring folder;
};

bool Read(const wchar_t* file, Shortcut& shortcut) {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return false;
    IPersistFile* persist = nullptr;
    bool read =
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
        SUCCEEDED(persist->Load(file, STGM_READ));
    wchar_t text[INFOTIPSIZE] = L"";
    read = read && SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH));
    shortcut.target = text;
    read = read && SUCCEEDED(link->GetArguments(text, INFOTIPSIZE));
    shortcut.arguments = text;
    read = read && SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH));
    shortcut.folder = text;
    if (persist != nullptr)
        persist->Release();
    link->Release();
    return read;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const bool readOnly = argc == 3 && std::wstring_view(argv[1]) == L"--read";
    if (argc != 2 && !readOnly) {
        std::fputs("usage: kolomir_win32_shortcut_start [--read] LINK.lnk\n", stderr);
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Shortcut shortcut;
    if (!Read(argv[argc - 1], shortcut)) {
        std::fputs("the shortcut cannot be read\n", stderr);
        return 1;
    }
    Print("target", Utf8(shortcut.target));
    Print("arguments", Utf8(shortcut.arguments));
    Print("folder", Utf8(shortcut.folder));
    if (readOnly)
        return 0;

    RunningWindow program(shortcut.target, shortcut.folder, false, shortcut.arguments);
    // A start-up that fails shows its box while the window is being made, before it shows.
    HWND box = nullptr;
    HWND main = nullptr;
    kolomir::test::WaitUntil([&] {
        box = program.WaitForMessageBox(std::chrono::milliseconds(0));
        main = program.WaitForWindow(KOLOMIR_FORM1_CLASS, std::chrono::milliseconds(0));
        return box != nullptr || main != nullptr || !program.Running();
    });
    Print("box", box != nullptr ? RunningWindow::BoxText(box) : std::string("none"));
    if (box != nullptr)
        RunningWindow::CloseBox(box);
    return program.MainWindow() != nullptr ? 0 : 1;
}
