// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starts kolomir.exe in a folder of the test's choosing and works its windows from outside, as a
// player would, by control numbers and messages: what the window tests and the screenshot use.

#include "shell/window_design.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace kolomir::test {

/// Waits up to `timeout` for `done` to hold, looking every 20 ms; gives whether it did.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(30));

/// UTF-16 as UTF-8.
std::string Utf8(const std::wstring& text);

class RunningWindow {
public:
    /// Starts `program` with `folder` as its working folder and `arguments` on its command line;
    /// one that `takesAnswers` takes this process's answers to its file dialogs.
    RunningWindow(const std::wstring& program, const std::filesystem::path& folder,
                  bool takesAnswers = true, const std::wstring& arguments = {});
    /// Closes the program, and ends it if it does not go.
    ~RunningWindow();
    RunningWindow(const RunningWindow&) = delete;
    RunningWindow& operator=(const RunningWindow&) = delete;

    /// The main window once it is on screen; null if it does not come.
    HWND MainWindow();
    /// A visible top-level window of the program of class `type`, once one is up; null if none
    /// comes within `timeout`.
    HWND WaitForWindow(const wchar_t* type,
                       std::chrono::milliseconds timeout = std::chrono::seconds(30));
    /// A message box of the program, once one is up; null if none comes within `timeout`.
    HWND WaitForMessageBox(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    /// The text and caption of a message box.
    static std::string BoxText(HWND box);
    /// Presses a message box's OK and waits until it has gone.
    static void CloseBox(HWND box);

    /// Chooses the menu item or clicks the control `id`, without waiting for it to be done.
    void Command(int id);
    /// Chooses the menu item of `command`, without waiting for it to be done.
    void Command(MenuCommand command) { Command(int(command)); }
    /// Answers the next open dialog of the program with `path`.
    void AnswerOpen(const std::wstring& path);
    /// Opens the bet list at `path` through File > Open; whether "Show" came on for it.
    bool OpenBets(const std::wstring& path);
    /// Answers the next save dialog of the program with `path`.
    void AnswerSave(const std::wstring& path);
    /// The control `id` of the main window.
    HWND Control(int id);
    /// The report area's whole text.
    std::string ReportText();
    /// The window's caption.
    static std::string Caption(HWND window);
    /// Whether the program is still running.
    bool Running() const;
    /// Waits up to `timeout` for the program to end; gives whether it did.
    bool WaitForExit(std::chrono::milliseconds timeout);

private:
    void Answer(unsigned long kind, const std::wstring& path);

    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

} // namespace kolomir::test
