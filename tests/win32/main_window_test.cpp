// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window as the player meets it: kolomir.exe started in a folder of its own and
// worked from outside by its control numbers, its report read back and held to the command's.

#include "../cli/run_program.h"
#include "shell/urls.h"
#include "support/temp_dir.h"
#include "win32/control_ids.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace kolomir::test {
namespace {

const std::filesystem::path kSample = KOLOMIR_SAMPLE_DATA;

std::wstring Program() {
    return std::filesystem::path(KOLOMIR_WINDOW_BINARY).wstring();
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
    EXPECT_EQ(MulDiv(outer.right - outer.left, 96, dpi), 500);
    EXPECT_EQ(MulDiv(outer.bottom - outer.top, 96, dpi), 550);
    const struct {
        int id;
        RECT frame;
    } controls[] = {
        {IDC_IMAGE_BANNER, {16, 9, 16 + 468, 9 + 60}},
        {IDC_MEMO1, {16, 88, 16 + 329, 88 + 337}},
        {IDC_BUTTON_SHOW, {370, 88, 370 + 105, 88 + 41}},
        {IDC_CHECK_SHABLON, {369, 144, 369 + 97, 144 + 17}},
    };
    for (const auto& control : controls) {
        const RECT at = ClientRect(program.Control(control.id));
        EXPECT_EQ(at.left, control.frame.left) << control.id;
        EXPECT_EQ(at.top, control.frame.top) << control.id;
        EXPECT_EQ(at.right, control.frame.right) << control.id;
        EXPECT_EQ(at.bottom, control.frame.bottom) << control.id;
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
        program.Command(IDM_ABOUT);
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

TEST(Win32Window, ShowsTheCommandsReportForTheSameFiles) {
    TempDir folder;
    CopySample(folder);
    RunningWindow program(Program(), folder.Path());
    ASSERT_NE(program.MainWindow(), nullptr);
    ASSERT_TRUE(program.OpenBets((folder.Path() / "bets.txt").wstring()));
    EXPECT_TRUE(IsWindowEnabled(program.Control(IDC_CHECK_SHABLON)));

    std::string lastReport;
    for (const bool shablon : {false, true}) {
        // Built whole, not by an insert, which GCC's optimiser misreads as a null dereference.
        const std::vector<std::string> arguments =
            shablon ? std::vector<std::string>{"--shablon", "bets.txt"}
                    : std::vector<std::string>{"bets.txt"};
        const ProgramRun command = RunProgram(KOLOMIR_REPORT_BINARY, arguments, folder.Path(), {});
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
    program.Command(IDM_SAVE_REPORT);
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
    program.Command(IDM_OPEN);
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
    program.Command(IDM_OPEN);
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

// A history and a bet list whose run takes a second or more, long past the busy threshold.
void WriteLongRun(const TempDir& folder) {
    std::mt19937 random(45);
    std::vector<int> numbers(45);
    std::iota(numbers.begin(), numbers.end(), 1);
    auto six = [&] {
        std::shuffle(numbers.begin(), numbers.end(), random);
        std::string line;
        for (int i = 0; i < 6; ++i)
            line.append(" ").append(std::to_string(numbers[std::size_t(i)]));
        return line;
    };
    std::string history;
    for (int draw = 1; draw <= 50000; ++draw)
        history.append(std::to_string(draw)).append(six()).append("\n");
    std::string bets;
    for (int bet = 0; bet < 20000; ++bet)
        bets.append(six()).append("\n");
    folder.Write("6x45.txt", history);
    folder.Write("bets.txt", bets);
}

TEST(Win32Window, ALongRunShowsTheBusyDialogWhoseStopKeepsTheReportAndACloseEndsIt) {
    TempDir folder;
    WriteLongRun(folder);
    RunningWindow program(Program(), folder.Path());
    ASSERT_NE(program.MainWindow(), nullptr);
    ASSERT_TRUE(program.OpenBets((folder.Path() / "bets.txt").wstring()));

    program.Command(IDC_BUTTON_SHOW);
    const HWND busy = program.WaitForWindow(KOLOMIR_BUSY_CLASS);
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(RunningWindow::Caption(busy), "Kolomir v1.1.0.0");
    EXPECT_EQ(RunningWindow::Caption(GetDlgItem(busy, IDC_BUSY_STOP)), "Stop");
    PostMessageW(GetDlgItem(busy, IDC_BUSY_STOP), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(busy); }));
    // The stopped run presents nothing: the area keeps what it held.
    EXPECT_EQ(program.ReportText(), "");

    // Escape in the busy dialog stops too.
    program.Command(IDC_BUTTON_SHOW);
    const HWND again = program.WaitForWindow(KOLOMIR_BUSY_CLASS);
    ASSERT_NE(again, nullptr);
    PostMessageW(GetDlgItem(again, IDC_BUSY_STOP), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(again); }));
    EXPECT_EQ(program.ReportText(), "");

    // Closing the window during a run stops the run, then the program ends.
    program.Command(IDC_BUTTON_SHOW);
    ASSERT_NE(program.WaitForWindow(KOLOMIR_BUSY_CLASS), nullptr);
    PostMessageW(program.MainWindow(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(program.WaitForExit(std::chrono::seconds(30)));
}

} // namespace
} // namespace kolomir::test
