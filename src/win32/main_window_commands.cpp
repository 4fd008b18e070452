// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window, and what it does for the shell that decides them.
#include "win32/main_window.h"

#include "win32/about_dialog.h"
#include "win32/add_draw_dialog.h"
#include "win32/busy_dialog.h"
#include "win32/control_ids.h"
#include "win32/message_box.h"
#include "win32/paste_draws_dialog.h"

#include <commdlg.h>
#include <shellapi.h>

#include <vector>

namespace kolomir::win32 {

namespace {

// The filters of `dialog` as the common dialogs take them: pairs of a shown name and its
// pattern, each ended by a zero, the whole ended by one more.
std::wstring Filter(const FileDialogDesign& dialog) {
    std::wstring filter;
    for (const FileFilter& part : dialog.filters) {
        filter += Wide(part.name.Text());
        filter += L'\0';
        filter += Wide(part.pattern);
        filter += L'\0';
    }
    return filter;
}

// Room for the longest path Windows allows, 32,767 characters and the closing zero.
constexpr std::size_t kPathRoom = 32768;

} // namespace

void TForm1::OfferToSave(std::uint64_t bytes) {
    shell_->CopyRefused(bytes);
}

void TForm1::ShowError(const std::string& title, const std::string& text) {
    // Before the window is first shown the box stands on its own, as start-up errors come then.
    ShowMessageBox(IsWindowVisible(window_) ? window_ : nullptr, Wide(text), Wide(title),
                   MB_OK | MB_ICONERROR);
}

void TForm1::ShowWarning(const std::string& title, const std::string& text) {
    ShowMessageBox(IsWindowVisible(window_) ? window_ : nullptr, Wide(text), Wide(title),
                   MB_OK | MB_ICONWARNING);
}

void TForm1::SetCaption(const std::string& caption) {
    SetWindowTextW(window_, Wide(caption).c_str());
}

void TForm1::SetOuterSize(int width, int height) {
    SetWindowPos(window_, nullptr, 0, 0, Scaled(width), Scaled(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::EnableCommand(MenuCommand command, bool enabled) {
    EnableMenuItem(MainMenu1, UINT(command),
                   UINT(MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED)));
}

bool TForm1::ShablonChecked() {
    return SendMessageW(Check_Shablon, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::optional<std::string> TForm1::PickFileToOpen(const FileDialogDesign& dialog) {
    if (answerOpen_)
        return Narrow(*std::exchange(answerOpen_, std::nullopt));
    return PickFile(&GetOpenFileNameW, dialog, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, lastOpen_);
}

std::optional<std::string> TForm1::PickFileToSave(const FileDialogDesign& dialog) {
    if (answerSave_)
        return Narrow(*std::exchange(answerSave_, std::nullopt));
    return PickFile(&GetSaveFileNameW, dialog, OFN_OVERWRITEPROMPT, lastSave_);
}

std::optional<std::string> TForm1::PickFile(BOOL(WINAPI* show)(OPENFILENAMEW*),
                                            const FileDialogDesign& dialog, DWORD flags,
                                            std::wstring& last) {
    std::vector<wchar_t> name(kPathRoom, L'\0');
    last.copy(name.data(), std::min(last.size(), kPathRoom - 1));
    const std::wstring caption = Wide(dialog.title.Text());
    const std::wstring filter = Filter(dialog);
    const std::wstring extension = Wide(dialog.defaultSuffix);
    OPENFILENAMEW chooser{};
    chooser.lStructSize = sizeof chooser;
    chooser.hwndOwner = window_;
    chooser.lpstrFilter = filter.c_str();
    chooser.lpstrFile = name.data();
    chooser.nMaxFile = DWORD(name.size());
    chooser.lpstrTitle = caption.c_str();
    chooser.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // The working folder holds the draw history and stays where it is; the program leaves no
    // trace on the system, not even in the list of recent documents.
    chooser.Flags = flags | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
    if (!show(&chooser))
        return std::nullopt;
    last = name.data();
    return Narrow(last);
}

bool TForm1::Ask(const std::string& title, const std::string& text) {
    // At start, before the window is on screen, as the error box: on its own.
    return ShowMessageBox(IsWindowVisible(window_) ? window_ : nullptr, Wide(text), Wide(title),
                          MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool TForm1::EditNewDraw(AddDrawModel& draw) {
    AddDrawDialog dialog(window_, instance_, draw);
    return dialog.ShowModal();
}

bool TForm1::ReviewPastedDraws(PasteDrawsModel& paste) {
    PasteDrawsDialog dialog(window_, instance_, paste);
    return dialog.ShowModal();
}

void TForm1::FocusControl(const ControlDesign& control) {
    HWND target = Memo1->Handle();
    if (control.name == kMainWindow.show.name)
        target = Button_Show;
    else if (control.name == kMainWindow.shablon.name)
        target = Check_Shablon;
    focus_ = target;
    SetFocus(target);
}

WrapMetrics TForm1::ReportMetrics() {
    return Memo1->Area().Metrics();
}

void TForm1::PresentLayout(std::unique_ptr<ReportLayout> layout) {
    Memo1->Present(std::move(layout));
}

bool TForm1::WaitPainting(JobSignal& signal, std::chrono::milliseconds timeout) {
    return win32::WaitPainting(signal, timeout);
}

void TForm1::WaitBusy(JobSignal& signal, const std::string& label,
                      const std::function<void()>& stop) {
    WaitWithBusyDialog(window_, signal, Wide(label), stop);
}

void TForm1::HandlePendingInput() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The loop of main.cpp ends the program on it.
            PostQuitMessage(int(message.wParam));
            return;
        }
        if (!TranslateNavigation(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void TForm1::CloseWindow() {
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void TForm1::ShowAbout() {
    if (aboutForm_ != nullptr)
        static_cast<void>(aboutForm_->ShowModal());
}

void TForm1::OpenUrl(const std::string& url) {
    static_cast<void>(
        ShellExecuteW(nullptr, nullptr, Wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

// The window has no place for the Bets and Numbers views yet.
void TForm1::ViewsChanged() {
    Table_Bets->Refresh();
    Pane_Numbers->Refresh();
}

} // namespace kolomir::win32
