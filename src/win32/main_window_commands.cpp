// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window, and what it does for the shell that decides them.
#include "win32/main_window.h"

#include "platform/decimal_separator.h"
#include "shell/urls.h"
#include "win32/about_dialog.h"
#include "win32/busy_dialog.h"
#include "win32/control_ids.h"

#include <commdlg.h>
#include <shellapi.h>

#include <vector>

namespace kolomir::win32 {

namespace {

// Opens `url` with the desktop's default handler; the outcome is not reported.
void OpenUrl(const char* url) {
    static_cast<void>(
        ShellExecuteW(nullptr, nullptr, Wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

// A filter of the common dialogs: pairs of a shown name and its patterns, each ended by a zero,
// the whole ended by one more.
std::wstring Filter(std::initializer_list<std::wstring_view> parts) {
    std::wstring filter;
    for (const std::wstring_view part : parts) {
        filter += part;
        filter += L'\0';
    }
    return filter;
}

// Room for the longest path Windows allows, 32,767 characters and the closing zero.
constexpr std::size_t kPathRoom = 32768;

} // namespace

void TForm1::Menu_OpenClick() {
    shell_->Open();
}

void TForm1::Menu_SaveReportClick() {
    shell_->SaveReport(Memo1->Report());
}

void TForm1::OfferToSave(std::uint64_t bytes) {
    shell_->CopyRefused(bytes, Memo1->Report());
}

void TForm1::Menu_ExitClick() {
    SendMessageW(window_, WM_CLOSE, 0, 0);
}

void TForm1::Menu_AboutClick() {
    if (aboutForm_ != nullptr)
        static_cast<void>(aboutForm_->ShowModal());
}

void TForm1::Menu_ForumClick() {
    OpenUrl(Url_Forum);
}

void TForm1::Image_BannerClick() {
    OpenUrl(Url_Banner);
}

void TForm1::Button_ShowClick() {
    shell_->Show();
}

void TForm1::ShowError(const std::string& title, const std::string& text) {
    // Before the window is first shown the box stands on its own, as start-up errors come then.
    MessageBoxW(IsWindowVisible(window_) ? window_ : nullptr, Wide(text).c_str(),
                Wide(title).c_str(), MB_OK | MB_ICONERROR);
}

void TForm1::ShowWarning(const std::string& title, const std::string& text) {
    MessageBoxW(IsWindowVisible(window_) ? window_ : nullptr, Wide(text).c_str(),
                Wide(title).c_str(), MB_OK | MB_ICONWARNING);
}

void TForm1::SetCaption(const std::string& caption) {
    SetWindowTextW(window_, Wide(caption).c_str());
}

void TForm1::SetOuterSize(int width, int height) {
    SetWindowPos(window_, nullptr, 0, 0, Scaled(width), Scaled(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::EnableReportControls(bool enabled) {
    ShowHide_Instrument(enabled);
}

bool TForm1::ShablonChecked() {
    return SendMessageW(Check_Shablon, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string TForm1::DecimalSeparator() {
    // The user's Regional settings, as the command takes them, so both print the same report.
    return LocaleDecimalSeparator();
}

std::optional<std::string> TForm1::PickBetList(const std::string& title) {
    if (answerOpen_)
        return Narrow(*std::exchange(answerOpen_, std::nullopt));
    return PickFile(&GetOpenFileNameW, title, Filter({L"Все (*.*)", L"*.*"}),
                    OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, nullptr, lastOpen_);
}

std::optional<std::string> TForm1::PickReportFile(const std::string& title) {
    if (answerSave_)
        return Narrow(*std::exchange(answerSave_, std::nullopt));
    return PickFile(&GetSaveFileNameW, title,
                    Filter({L"Text (*.txt)", L"*.txt", L"All files", L"*"}), OFN_OVERWRITEPROMPT,
                    L"txt", lastSave_);
}

std::optional<std::string> TForm1::PickFile(BOOL(WINAPI* show)(OPENFILENAMEW*),
                                            const std::string& title, const std::wstring& filter,
                                            DWORD flags, const wchar_t* extension,
                                            std::wstring& last) {
    std::vector<wchar_t> name(kPathRoom, L'\0');
    last.copy(name.data(), std::min(last.size(), kPathRoom - 1));
    const std::wstring caption = Wide(title);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window_;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = DWORD(name.size());
    dialog.lpstrTitle = caption.c_str();
    dialog.lpstrDefExt = extension;
    // The working folder holds the draw history and stays where it is; the program leaves no
    // trace on the system, not even in the list of recent documents.
    dialog.Flags = flags | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
    if (!show(&dialog))
        return std::nullopt;
    last = name.data();
    return Narrow(last);
}

bool TForm1::Ask(const std::string& title, const std::string& text) {
    return MessageBoxW(window_, Wide(text).c_str(), Wide(title).c_str(),
                       MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void TForm1::ShowWaitCursor(bool on) {
    SetCursor(LoadCursorW(nullptr, on ? IDC_WAIT : IDC_ARROW));
}

void TForm1::PresentReport(std::shared_ptr<const ReportStore> report) {
    EnableMenuItem(Menu_File, IDM_SAVE_REPORT, report != nullptr ? MF_ENABLED : MF_GRAYED);
    Memo1->SetReport(std::move(report));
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

} // namespace kolomir::win32
