// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window as the player meets it: kolomir.exe started in a folder of its own and
// worked from outside by its control numbers, its report read back and held to the command's.

#include "../cli/run_program.h"
#include "shell/urls.h"
#include "shell/window_layout.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"
#include "win32/control_ids.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kolomir::test {
namespace {

const std::filesystem::path kSample = kSampleData;

std::wstring Program() {
    return std::filesystem::path(kWindowBinary).wstring();
}

// A folder holding the sample's history and bet list.
void CopySample(const TempDir& folder) {
    std::filesystem::copy_file(kSample / "6x45.txt", folder.Path() / "6x45.txt");
    std::filesystem::copy_file(kSample / "bets.txt", folder.Path() / "bets.txt");
}

// The position and size of a control in its window's client area, in pixels at 96 dpi.
RECT ClientRect(HWND control) {
    RECT frame{};
    GetWindowRect(control, &frame);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&frame), 2);
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return {MulDiv(frame.left, 96, dpi), MulDiv(frame.top, 96, dpi), MulDiv(frame.right, 96, dpi),
            MulDiv(frame.bottom, 96, dpi)};
}

TEST(Win32Window, StartsWithTheVersionCaptionTheLayoutAndTheReportControlsOff) {
    TempDir folder;
    CopySample(folder);
    RunningWindow program(Program(), folder.Path());
    const HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(RunningWindow::Caption(main), "Kolomir v1.1.0.0");
    EXPECT_FALSE(IsWindowEnabled(program.Control(IDC_BUTTON_SHOW)));
    EXPECT_FALSE(IsWindowEnabled(program.Control(IDC_CHECK_SHABLON)));
    EXPECT_EQ(RunningWindow::Caption(program.Control(IDC_BUTTON_SHOW)), "Show");
    EXPECT_EQ(RunningWindow::Caption(program.Control(IDC_CHECK_SHABLON)), "Шаблон");
    EXPECT_EQ(program.ReportText(), "");

    RECT outer{};
    GetWindowRect(main, &outer);
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(MulDiv(outer.right - outer.left, 96, dpi), kMainWindow.outerWidth);
    EXPECT_EQ(MulDiv(outer.bottom - outer.top, 96, dpi), kMainWindow.outerHeight);
    const struct {
        int id;
        Frame frame;
    } controls[] = {
        {IDC_IMAGE_BANNER, kMainWindow.banner.frame},
        {IDC_TABS, kTabsFrame}, // in the gap between the banner and the report
        {IDC_MEMO1, kMainWindow.report.frame},
        {IDC_BUTTON_SHOW, kMainWindow.show.frame},
        {IDC_CHECK_SHABLON, kMainWindow.shablon.frame},
    };
    for (const auto& control : controls) {
        const RECT at = ClientRect(program.Control(control.id));
        EXPECT_EQ(at.left, control.frame.left) << control.id;
        EXPECT_EQ(at.top, control.frame.top) << control.id;
        EXPECT_EQ(at.right - at.left, control.frame.width) << control.id;
        EXPECT_EQ(at.bottom - at.top, control.frame.height) << control.id;
    }
}

TEST(Win32Window, AboutIsModalShowsTheLinkAndClosesWhereItWas) {
    TempDir folder;
    CopySample(folder);
    RunningWindow program(Program(), folder.Path());
    const HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr);
    RECT moved{};
    for (int showing = 0; showing < 2; ++showing) {
        program.Command(MenuCommand::About);
        const HWND about = program.WaitForWindow(KOLOMIR_ABOUT_CLASS);
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(RunningWindow::Caption(about), "About...");
        EXPECT_EQ(RunningWindow::Caption(GetDlgItem(about, IDC_LABEL4)), Url_Author);
        EXPECT_EQ(RunningWindow::Caption(GetDlgItem(about, IDC_BUTTON_CLOSE)), "Закрыть");
        EXPECT_FALSE(IsWindowEnabled(main)) << "the About dialog is modal";
        RECT at{};
        GetWindowRect(about, &at);
        if (showing == 0) {
            // Moved by the player, it comes back there the next time.
            SetWindowPos(about, nullptr, at.left + 40, at.top + 30, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER);
            WaitUntil([&] {
                GetWindowRect(about, &moved);
                return moved.left == at.left + 40;
            });
        } else {
            EXPECT_EQ(at.left, moved.left);
            EXPECT_EQ(at.top, moved.top);
        }
        PostMessageW(GetDlgItem(about, IDC_BUTTON_CLOSE), BM_CLICK, 0, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(about) && IsWindowEnabled(main); }));
    }
}

// The history is written on the window's thread once a Draws dialog has gone: the thread's
// next turn of its message loop comes after the write. Reading the file before then would race
// the write, and on Windows a reader that does not share deletion makes the replace refuse the
// file as locked, as it would another program's.
bool WaitUntilWritten(HWND main, HWND dialog) {
    if (!WaitUntil([&] { return !IsWindowVisible(dialog); }))
        return false;
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_BLOCK, 30000, &ignored) != 0;
}

// Puts `text` on the clipboard and pastes it into `box`, as the player does: a multi-line box
// reports no change for a WM_SETTEXT.
bool PasteInto(HWND box, const std::wstring& text) {
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (copy == nullptr) {
        CloseClipboard();
        return false;
    }
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(copy)));
    GlobalUnlock(copy);
    SetClipboardData(CF_UNICODETEXT, copy);
    CloseClipboard();
    SendMessageW(box, WM_PASTE, 0, 0);
    return true;
}

// Add draw... and Paste draws... as the player works them: modal over the window, the check's
// line and "Add" following the boxes, and the history grown in its own line ends.
TEST(Win32Window, TheDrawsMenuAddsToTheHistory) {
    TempDir folder;
    const std::string history = "1 3 11 25 29 38 40\r\n2 1 2 11 25 38 45\r\n";
    folder.Write("6x45.txt", history);
    RunningWindow program(Program(), folder.Path());
    const HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr);

    program.Command(int(MenuCommand::AddDraw));
    const HWND add = program.WaitForWindow(KOLOMIR_ADD_DRAW_CLASS);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(RunningWindow::Caption(add), "Add draw");
    EXPECT_FALSE(IsWindowEnabled(main)) << "Add draw... is modal";
    EXPECT_EQ(RunningWindow::Caption(GetDlgItem(add, IDC_EDIT_DRAW)), "3");
    const HWND addButton = GetDlgItem(add, IDC_BUTTON_ADD);
    EXPECT_FALSE(IsWindowEnabled(addButton));
    const wchar_t* numbers[] = {L"7", L"1", L"45", L"20", L"13", L"9"};
    for (int i = 0; i < 6; ++i)
        SendMessageW(GetDlgItem(add, IDC_EDIT_NUMBER1 + i), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(numbers[i]));
    EXPECT_EQ(RunningWindow::Caption(GetDlgItem(add, IDC_DRAW_MESSAGE)),
              "To be added: 3 7 1 45 20 13 9");
    ASSERT_TRUE(IsWindowEnabled(addButton));
    PostMessageW(addButton, BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntilWritten(main, add));
    const std::string added = history + "3 7 1 45 20 13 9\r\n";
    EXPECT_EQ(ReadWhole(folder.Path() / "6x45.txt"), added);
    EXPECT_TRUE(IsWindowEnabled(main));

    program.Command(int(MenuCommand::PasteDraws));
    const HWND paste = program.WaitForWindow(KOLOMIR_PASTE_DRAWS_CLASS);
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(RunningWindow::Caption(paste), "Paste draws");
    const HWND pasteButton = GetDlgItem(paste, IDC_BUTTON_ADD);
    EXPECT_FALSE(IsWindowEnabled(pasteButton));
    ASSERT_TRUE(PasteInto(GetDlgItem(paste, IDC_EDIT_PASTED),
                          L"Тираж\tДата\tЧисла\r\n5\t14.12.2026\t1 2 3 4 5 6\r\n4\t11.12.2026\t7 "
                          L"8 9 10 11 12\r\n"));
    EXPECT_EQ(SendMessageW(GetDlgItem(paste, IDC_LIST_PREVIEW), LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(RunningWindow::Caption(GetDlgItem(paste, IDC_PASTE_SUMMARY)),
              "New: 2; already in the history: 0; not added: 0. Ticked to add: 2.");
    ASSERT_TRUE(IsWindowEnabled(pasteButton));
    PostMessageW(pasteButton, BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntilWritten(main, paste));
    const std::string pasted = added + "4 7 8 9 10 11 12\r\n5 1 2 3 4 5 6\r\n";
    EXPECT_EQ(ReadWhole(folder.Path() / "6x45.txt"), pasted);
    EXPECT_EQ(ReadWhole(folder.Path() / "6x45.txt.bak"), added);
}

// A paste of 100,000 lines: previewed off the window's thread and shown by a list that asks
// for the rows in view, its tick boxes the model's; the space bar unticks the focused row, and
// "Add" writes the ticked draws.
TEST(Win32Window, PastesAHundredThousandLines) {
    TempDir folder;
    const std::string history = "1 3 11 25 29 38 40\r\n2 1 2 11 25 38 45\r\n";
    folder.Write("6x45.txt", history);
    RunningWindow program(Program(), folder.Path());
    const HWND main = program.MainWindow();
    ASSERT_NE(main, nullptr);
    program.Command(int(MenuCommand::PasteDraws));
    const HWND paste = program.WaitForWindow(KOLOMIR_PASTE_DRAWS_CLASS);
    ASSERT_NE(paste, nullptr);
    std::wstring lines;
    for (int i = 0; i < 100000; ++i)
        lines += std::to_wstring(i % 49998 + 3) + L"\t14.12.2026\t1 2 3 4 5 6\r\n";
    ASSERT_TRUE(PasteInto(GetDlgItem(paste, IDC_EDIT_PASTED), lines));
    const HWND list = GetDlgItem(paste, IDC_LIST_PREVIEW);
    const HWND summary = GetDlgItem(paste, IDC_PASTE_SUMMARY);
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 100000; }));
    EXPECT_EQ(RunningWindow::Caption(summary), "New: 49998; already in the history: 50002; not "
                                               "added: 0. Ticked to add: 49998.");
    PostMessageW(list, WM_KEYDOWN, VK_HOME, 0);
    PostMessageW(list, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(WaitUntil([&] {
        return RunningWindow::Caption(summary).ends_with(
            "Ticked to add: 49997.\nDraw 3 is missing.");
    })) << RunningWindow::Caption(summary);
    const HWND add = GetDlgItem(paste, IDC_BUTTON_ADD);
    ASSERT_TRUE(IsWindowEnabled(add));
    PostMessageW(add, BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntilWritten(main, paste));
    std::string added = history;
    for (int draw = 4; draw <= 50000; ++draw)
        added += std::to_string(draw) + " 1 2 3 4 5 6\r\n";
    EXPECT_EQ(ReadWhole(folder.Path() / "6x45.txt"), added);
}

TEST(Win32Window, ShowsTheCommandsReportForTheSameFiles) {
    TempDir folder;
    CopySample(folder);
    RunningWindow program(Program(), folder.Path());
    ASSERT_NE(program.MainWindow(), nullptr);
    ASSERT_TRUE(program.OpenBets((folder.Path() / "bets.txt").wstring()));
    // Enabled just after "Show", in the window's own process.
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(program.Control(IDC_CHECK_SHABLON)); }));

    std::string lastReport;
    for (const bool shablon : {false, true}) {
        // Built whole, not by an insert, which GCC's optimiser misreads as a null dereference.
        const std::vector<std::string> arguments =
            shablon ? std::vector<std::string>{"--shablon", "bets.txt"}
                    : std::vector<std::string>{"bets.txt"};
        const ProgramRun command = RunProgram(kReportBinary, arguments, folder.Path(), {});
        ASSERT_EQ(command.exitCode, 0) << command.err;
        ASSERT_GT(command.out.size(), 1000u);

        SendMessageW(program.Control(IDC_CHECK_SHABLON), BM_SETCHECK,
                     shablon ? BST_CHECKED : BST_UNCHECKED, 0);
        program.Command(IDC_BUTTON_SHOW);
        WaitUntil([&] { return program.ReportText() == command.out; });
        EXPECT_EQ(program.ReportText(), command.out) << "shablon " << shablon;
        lastReport = command.out;
    }

    // File > Save report writes the report's bytes, under a name no code page but UTF-16 holds.
    const std::filesystem::path saved = folder.Path() / L"отчёт.txt";
    program.AnswerSave(saved.wstring());
    program.Command(MenuCommand::SaveReport);
    WaitUntil([&] { return ReadWhole(saved) == lastReport; });
    EXPECT_EQ(ReadWhole(saved), lastReport);
}

// Another program on the desktop cannot pick the files a player's window opens: the answers are
// for a window a test started.
TEST(Win32Window, APlayersWindowLeavesTheOpenDialogToThePlayer) {
    TempDir folder;
    CopySample(folder);
    RunningWindow program(Program(), folder.Path(), false);
    ASSERT_NE(program.MainWindow(), nullptr);
    program.AnswerOpen((folder.Path() / "bets.txt").wstring());
    program.Command(MenuCommand::Open);
    const HWND dialog = program.WaitForWindow(L"#32770");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(RunningWindow::Caption(dialog), "Открыть список ставок");
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
    EXPECT_FALSE(IsWindowEnabled(program.Control(IDC_BUTTON_SHOW)));
}

TEST(Win32Window, AnErrorBoxOnABadHistoryLeavesTheWindowUsable) {
    TempDir folder;
    folder.Write("bets.txt", "1 2 3 4 5 6\n");
    folder.Write("huge.txt", "1 2 3 4 5 99999999999\n");
    RunningWindow program(Program(), folder.Path());

    // No history: the box comes before the window shows, captioned with the versioned title.
    const HWND box = program.WaitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(RunningWindow::Caption(box), "Kolomir v1.1.0.0");
    EXPECT_EQ(RunningWindow::BoxText(box).rfind("File not found.", 0), 0u)
        << RunningWindow::BoxText(box);
    RunningWindow::CloseBox(box);

    ASSERT_NE(program.MainWindow(), nullptr);
    EXPECT_FALSE(IsWindowEnabled(program.Control(IDC_BUTTON_SHOW)));
    // A number too large in a bet list: another box, and the controls stay off.
    program.AnswerOpen((folder.Path() / "huge.txt").wstring());
    program.Command(MenuCommand::Open);
    const HWND second = program.WaitForMessageBox();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(RunningWindow::BoxText(second).find("99999999999"), std::string::npos)
        << RunningWindow::BoxText(second);
    RunningWindow::CloseBox(second);
    EXPECT_FALSE(IsWindowEnabled(program.Control(IDC_BUTTON_SHOW)));

    // The window goes on: a good list, then a run over no draws at all.
    ASSERT_TRUE(program.OpenBets((folder.Path() / "bets.txt").wstring()));
    program.Command(IDC_BUTTON_SHOW);
    ASSERT_TRUE(WaitUntil([&] { return !program.ReportText().empty(); }));
    const std::string report = program.ReportText();
    EXPECT_EQ(report.rfind("Ставок = 1\n", 0), 0u) << report;
    EXPECT_TRUE(program.Running());
}

} // namespace
} // namespace kolomir::test
