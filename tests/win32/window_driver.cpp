// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

#include "win32/control_ids.h"

#include <stdexcept>
#include <thread>
#include <vector>

namespace kolomir::test {

namespace {

// Starts a program as a child process and drives it from outside with window messages, finding its
// top-level windows by process id and window class. Window searches poll, and stop early once the
// process has ended. The main window's handle is found on first use and kept; commands, dialog
// answers and control lookups go through it. A dialog's answer has to be sent before the command
// that opens the dialog.
struct Search {
    DWORD process;
    const wchar_t* type;
    bool visible;
    HWND found;
};

// Returning FALSE ends the enumeration, so the first match is the one kept.
BOOL CALLBACK Visit(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t type[64] = L"";
    GetClassNameW(window, type, 64);
    // The view makes this a comparison of characters; two bare pointers would compare addresses.
    if (owner == search->process && std::wstring_view(type) == search->type &&
        (!search->visible || IsWindowVisible(window))) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindTopLevel(DWORD process, const wchar_t* type, bool visible) {
    Search search{process, type, visible, nullptr};
    EnumWindows(&Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    // The window belongs to another process that may hang, so each send gives up after ten seconds
    // at most, and a failure here reads as empty text.
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 10000, &length))
        return {};
    // WM_GETTEXT counts the terminator in the buffer size but not in its result: "abc" needs 4
    // units, reports 3 copied, and is cut back to 3.
    std::wstring text(std::size_t(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, WPARAM(text.size()),
                        reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 10000, &copied);
    text.resize(std::size_t(copied));
    return text;
}

} // namespace

// The condition is tested before the clock, so it runs at least once even with a zero timeout.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string Utf8(const std::wstring& text) {
    // WideCharToMultiByte treats a zero length as an error.
    if (text.empty())
        return {};
    // This first call only measures. With an explicit length no terminator is counted, so a lone
    // "é" gives 2 bytes.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string bytes(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), length, nullptr,
                        nullptr);
    return bytes;
}

RunningWindow::RunningWindow(const std::wstring& program, const std::filesystem::path& folder,
                             bool takesAnswers, const std::wstring& arguments) {
    // The quotes keep a path with spaces together as the first argument.
    std::wstring line = L"\"" + program + L"\"";
    if (!arguments.empty())
        line += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Inherited by the window, which takes this process's answers to its file dialogs only then.
    SetEnvironmentVariableW(KOLOMIR_ANSWERS_VARIABLE, takesAnswers ? L"1" : nullptr);
    // CreateProcessW may write into the command line, so it gets the string's own mutable buffer.
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.wstring().c_str(), &startup, &process_))
        throw std::runtime_error("cannot start " + Utf8(program) + ": error " +
                                 std::to_string(GetLastError()));
}

RunningWindow::~RunningWindow() {
    // Any box still up goes first, then the window, as a player would close them.
    for (int boxes = 0; boxes < 5; ++boxes) {
        const HWND box = FindTopLevel(process_.dwProcessId, L"#32770", true);
        if (box == nullptr)
            break;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        Sleep(100);
    }
    // Uses the stored handle, since MainWindow() could wait for a window that was never looked up.
    if (main_ != nullptr && Running())
        PostMessageW(main_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

// A process handle is signalled once the process ends, so a zero wait that times out means it is
// still running.
bool RunningWindow::Running() const {
    return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

HWND RunningWindow::MainWindow() {
    if (main_ == nullptr)
        WaitUntil([&] {
            main_ = FindTopLevel(process_.dwProcessId, KOLOMIR_FORM1_CLASS, true);
            // An ended program also stops the wait, so the handle, not WaitUntil's result, tells
            // whether a window came.
            return main_ != nullptr || !Running();
        });
    return main_;
}

HWND RunningWindow::WaitForWindow(const wchar_t* type, std::chrono::milliseconds timeout) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            found = FindTopLevel(process_.dwProcessId, type, true);
            return found != nullptr || !Running();
        },
        timeout);
    return found;
}

// "#32770" is the system's class for dialogs in general, so other visible dialogs match too.
HWND RunningWindow::WaitForMessageBox(std::chrono::milliseconds timeout) {
    return WaitForWindow(L"#32770", timeout);
}

bool RunningWindow::WaitForExit(std::chrono::milliseconds timeout) {
    return WaitForSingleObject(process_.hProcess, DWORD(timeout.count())) == WAIT_OBJECT_0;
}

std::string RunningWindow::BoxText(HWND box) {
    // A message box shows its text in the static control numbered 0xFFFF.
    return Utf8(TextOf(GetDlgItem(box, 0xFFFF)));
}

void RunningWindow::CloseBox(HWND box) {
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); });
}

// Posted, because a send would not return while the command held a modal dialog open.
void RunningWindow::Command(int id) {
    PostMessageW(MainWindow(), WM_COMMAND, WPARAM(id), 0);
}

void RunningWindow::AnswerOpen(const std::wstring& path) {
    Answer(KOLOMIR_ANSWER_OPEN, path);
}

bool RunningWindow::OpenBets(const std::wstring& path) {
    AnswerOpen(path);
    Command(MenuCommand::Open);
    return WaitUntil([&] { return IsWindowEnabled(Control(IDC_BUTTON_SHOW)) != FALSE; });
}

void RunningWindow::AnswerSave(const std::wstring& path) {
    Answer(KOLOMIR_ANSWER_SAVE, path);
}

void RunningWindow::Answer(unsigned long kind, const std::wstring& path) {
    COPYDATASTRUCT data{};
    data.dwData = kind;
    // The size is in bytes without a terminator: a 5-character path gives 10.
    data.cbData = DWORD(path.size() * sizeof(wchar_t));
    data.lpData = const_cast<wchar_t*>(path.data());
    DWORD_PTR ignored = 0;
    // WM_COPYDATA must be sent, as its data is valid only during the call.
    SendMessageTimeoutW(MainWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                        SMTO_ABORTIFHUNG, 10000, &ignored);
}

HWND RunningWindow::Control(int id) {
    return GetDlgItem(MainWindow(), id);
}

std::string RunningWindow::ReportText() {
    return Utf8(TextOf(Control(IDC_MEMO1)));
}

std::string RunningWindow::Caption(HWND window) {
    return Utf8(TextOf(window));
}

} // namespace kolomir::test
