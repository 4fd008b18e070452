// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Program start of the Windows edition: the folder it works in, the tables, the main window
// (whose creation runs FormCreate), the hidden About dialog, then the message loop until the main
// window closes.
#include "model/model.h"
#include "platform/arguments.h"
#include "shell/start_folder.h"
#include "text/texts.h"
#include "win32/about_dialog.h"
#include "win32/main_window.h"

#include <commctrl.h>
#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The full path of the running program's own file, whose version record the caption shows.
std::wstring ProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The themed controls that the manifest asks for, and the busy dialog's moving bar.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);

    kolomir::UseSystemLanguage();
    // A start from the Start menu works in the player's data folder, one from the player's own
    // shortcut or a console where it was started.
    static_cast<void>(kolomir::EnterStartFolder(kolomir::Utf8Arguments(__argc, __argv)));

    using namespace kolomir::win32;
    TForm1::Register(instance);
    const auto model = std::make_unique<kolomir::Model>();
    TForm1 form(*model, instance, ProgramPath());
    TAboutForm about(form.Handle(), instance);
    form.SetAboutForm(&about);
    form.ShowCentred();

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!form.TranslateNavigation(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return int(message.wParam);
}
