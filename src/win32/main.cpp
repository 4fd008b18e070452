// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Program start of the Windows edition: the tables, the main window (whose creation runs
// FormCreate), the hidden About dialog, then the message loop until the main window closes.
#include "model/model.h"
#include "win32/about_dialog.h"
#include "win32/main_window.h"
#include "win32/read_version.h"

#include <commctrl.h>
#include <windows.h>

#include <memory>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The themed controls that the manifest asks for, and the busy dialog's moving bar.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);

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
