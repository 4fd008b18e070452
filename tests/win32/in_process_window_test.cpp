// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 window in this process, over a run and a reader of the test's: the menu as designed
// and Save report... coming on with a report; and, with jobs that the test holds until the
// player has acted, the busy dialog, its Stop, Escape and a close during a run, and a read given
// up. The player acts from a thread of his own, as another program would, while the window's
// thread waits in the window's own loops.

#include "../cli/run_program.h"
#include "files/read_bets.h"
#include "model/model.h"
#include "shell/main_views.h"
#include "shell/report_store.h"
#include "shell/save_report.h"
#include "shell/window_design.h"
#include "shell/window_shell.h"
#include "support/temp_dir.h"
#include "win32/control_ids.h"
#include "win32/gdi.h"
#include "win32/main_window.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

namespace kolomir::win32 {
namespace {

using namespace std::chrono_literals;
using test::WaitUntil;

const std::string kHistory = "1 3 11 25 29 38 40\n2 1 2 11 25 38 45\n";
const std::string kBets = "3 11 17 25 38 44\n1 2 5 6 7 9\n";

/// The visible top-level window of class `type` in this process, once one is up; null if none
/// comes within 30 s.
HWND WaitForWindow(const wchar_t* type) {
    HWND found = nullptr;
    WaitUntil([&] {
        found = FindWindowW(type, nullptr);
        return found != nullptr && IsWindowVisible(found);
    });
    return found;
}

/// The text of `window`, which may belong to another thread of this process.
std::string TextOf(HWND window) {
    wchar_t text[256] = L"";
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 10000,
                        &ignored);
    return test::Utf8(text);
}

/// The main window made in a folder of its own that holds a history and a bet list, the
/// working folder while it lives; it takes the test's answers to its file dialogs.
class HeldWindow {
public:
    explicit HeldWindow(ShellSettings settings) : previous_(std::filesystem::current_path()) {
        folder_.Write("6x45.txt", kHistory);
        bets_ = test::TempDir::FromUtf8(folder_.Write("bets.txt", kBets));
        std::filesystem::current_path(folder_.Path());
        SetEnvironmentVariableW(KOLOMIR_ANSWERS_VARIABLE, L"1");
        TForm1::Register(GetModuleHandleW(nullptr));
        form_ =
            std::make_unique<TForm1>(model_, GetModuleHandleW(nullptr), L"", std::move(settings));
        form_->ShowCentred();
    }
    ~HeldWindow() {
        form_.reset();
        std::filesystem::current_path(previous_);
        SetEnvironmentVariableW(KOLOMIR_ANSWERS_VARIABLE, nullptr);
        // The quit that a closed main window posts is for a message loop this test has not.
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    HeldWindow(const HeldWindow&) = delete;
    HeldWindow& operator=(const HeldWindow&) = delete;

    HWND Main() const { return form_->Handle(); }
    const Model& Tables() const { return model_; }
    /// Chooses the menu item or clicks the control `id`, and returns once it is done.
    void Command(int id) const { SendMessageW(Main(), WM_COMMAND, WPARAM(id), 0); }
    /// Answers the next open dialog with `path`.
    void AnswerOpen(const std::filesystem::path& path) const {
        const std::wstring wide = path.wstring();
        COPYDATASTRUCT data{};
        data.dwData = KOLOMIR_ANSWER_OPEN;
        data.cbData = DWORD(wide.size() * sizeof(wchar_t));
        data.lpData = const_cast<wchar_t*>(wide.data());
        SendMessageW(Main(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
    /// Answers the next save dialog with `path`.
    void AnswerSave(const std::filesystem::path& path) const {
        const std::wstring wide = path.wstring();
        COPYDATASTRUCT data{};
        data.dwData = KOLOMIR_ANSWER_SAVE;
        data.cbData = DWORD(wide.size() * sizeof(wchar_t));
        data.lpData = const_cast<wchar_t*>(wide.data());
        SendMessageW(Main(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
    /// A key as the message loop meets it, to `to`, with `held` (Ctrl, Shift) down; whether the
    /// window's navigation took it.
    bool Key(HWND to, WPARAM key, std::initializer_list<int> held) const {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        for (const int modifier : held)
            keys[modifier] = 0x80;
        SetKeyboardState(keys);
        MSG message{to, WM_KEYDOWN, key, 0, 0, {}};
        const bool taken = form_->TranslateNavigation(message);
        if (!taken) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        for (const int modifier : held)
            keys[modifier] = 0;
        SetKeyboardState(keys);
        return taken;
    }
    /// File > Open of the folder's bet list.
    void OpenBets() const {
        AnswerOpen(bets_);
        Command(int(MenuCommand::Open));
    }
    /// The report area's text.
    std::string Report() const {
        const HWND memo = GetDlgItem(Main(), IDC_MEMO1);
        std::wstring text(std::size_t(SendMessageW(memo, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
        text.resize(std::size_t(
            SendMessageW(memo, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
        return test::Utf8(text);
    }

private:
    test::TempDir folder_;
    std::filesystem::path previous_;
    std::filesystem::path bets_;
    Model model_;
    std::unique_ptr<TForm1> form_;
};

std::string MenuText(HMENU menu, UINT item, UINT by) {
    wchar_t text[64] = L"";
    GetMenuStringW(menu, item, text, 64, by);
    return test::Utf8(text);
}

TEST(Win32WindowHere, TheMenuIsAsDesignedAndSaveComesOnWithAReport) {
    HeldWindow window({});
    const HMENU bar = GetMenu(window.Main());
    ASSERT_EQ(GetMenuItemCount(bar), int(std::size(kMenuBar)));
    for (UINT i = 0; i < std::size(kMenuBar); ++i) {
        const MenuDesign& menu = kMenuBar[i];
        EXPECT_EQ(MenuText(bar, i, MF_BYPOSITION), menu.entry.caption.Text());
        const HMENU items = GetSubMenu(bar, int(i));
        if (menu.items.empty()) {
            EXPECT_EQ(items, nullptr) << menu.entry.caption.Text();
            EXPECT_EQ(GetMenuItemID(bar, int(i)), UINT(menu.entry.command));
            continue;
        }
        ASSERT_EQ(GetMenuItemCount(items), int(menu.items.size()));
        for (UINT j = 0; j < menu.items.size(); ++j) {
            const MenuItemDesign& item = menu.items[j];
            EXPECT_EQ(GetMenuItemID(items, int(j)), UINT(item.command)) << item.caption.Text();
            EXPECT_EQ(MenuText(items, j, MF_BYPOSITION), item.caption.Text());
            EXPECT_EQ((GetMenuState(items, j, MF_BYPOSITION) & MF_GRAYED) == 0, item.enabledAtStart)
                << item.caption.Text();
        }
    }
    window.OpenBets();
    window.Command(IDC_BUTTON_SHOW);
    EXPECT_NE(window.Report().find("Ставок = 2"), std::string::npos);
    EXPECT_EQ(GetMenuState(bar, UINT(MenuCommand::SaveReport), MF_BYCOMMAND) & MF_GRAYED, 0u);
}

TEST(Win32WindowHere, ALongRunShowsTheBusyDialogAndStopOrACloseEndsIt) {
    enum class How { Stop, Escape, Close };
    const struct {
        const char* name;
        How how;
    } cases[] = {{"Stop", How::Stop}, {"Escape", How::Escape}, {"close", How::Close}};
    for (const auto& c : cases) {
        // The first run makes a report at once; the next ones write draw lines until stopped.
        std::atomic<int> starts = 0;
        HeldWindow window({kBusyAfter,
                           [&starts](Model&, bool, ReportSink& sink, std::string_view) {
                               sink.Clear();
                               if (starts++ == 0) {
                                   sink.Print("the report before");
                                   return;
                               }
                               for (;;) {
                                   sink.PrintBlock("1: 4\n");
                                   std::this_thread::sleep_for(1ms);
                               }
                           },
                           {}});
        window.OpenBets();
        ASSERT_TRUE(IsWindowEnabled(GetDlgItem(window.Main(), IDC_BUTTON_SHOW))) << c.name;
        window.Command(IDC_BUTTON_SHOW);
        ASSERT_EQ(window.Report(), "the report before\n") << c.name;

        std::string caption;
        std::string label;
        std::string button;
        std::thread player([&] {
            const HWND busy = WaitForWindow(KOLOMIR_BUSY_CLASS);
            if (busy == nullptr) {
                // The close ends the run all the same, and the test fails below.
                PostMessageW(window.Main(), WM_CLOSE, 0, 0);
                return;
            }
            caption = TextOf(busy);
            label = TextOf(GetDlgItem(busy, IDC_BUSY_LABEL));
            button = TextOf(GetDlgItem(busy, IDC_BUSY_STOP));
            // A second click while the run goes on starts nothing.
            PostMessageW(window.Main(), WM_COMMAND, IDC_BUTTON_SHOW, 0);
            if (c.how == How::Stop)
                PostMessageW(GetDlgItem(busy, IDC_BUSY_STOP), BM_CLICK, 0, 0);
            else if (c.how == How::Escape)
                PostMessageW(GetDlgItem(busy, IDC_BUSY_STOP), WM_KEYDOWN, VK_ESCAPE, 0);
            else
                PostMessageW(window.Main(), WM_CLOSE, 0, 0);
        });
        window.Command(IDC_BUTTON_SHOW);
        player.join();

        EXPECT_EQ(caption, "Kolomir") << c.name;
        EXPECT_EQ(label, "Checking the bets against every draw...") << c.name;
        EXPECT_EQ(button, "Stop") << c.name;
        EXPECT_EQ(starts, 2) << c.name;
        EXPECT_EQ(FindWindowW(KOLOMIR_BUSY_CLASS, nullptr), nullptr) << c.name;
        if (c.how == How::Close) {
            EXPECT_FALSE(IsWindow(window.Main())) << c.name;
        } else {
            // The stopped run presents nothing: the area keeps what it held.
            EXPECT_EQ(window.Report(), "the report before\n") << c.name;
            EXPECT_TRUE(IsWindowVisible(window.Main())) << c.name;
        }
    }
}

TEST(Win32WindowHere, AReadGivenUpKeepsTheListBefore) {
    std::promise<void> never;
    std::shared_future<void> opened = never.get_future().share();
    HeldWindow window({kBusyAfter, {}, [opened](Model& model, const std::string& path) {
                           BetListRead read = ReadBetList(model, path);
                           opened.wait();
                           return read;
                       }});
    std::string label;
    std::thread player([&] {
        const HWND busy = WaitForWindow(KOLOMIR_BUSY_CLASS);
        if (busy == nullptr) {
            PostMessageW(window.Main(), WM_CLOSE, 0, 0); // gives the read up; the test fails
            return;
        }
        label = TextOf(GetDlgItem(busy, IDC_BUSY_LABEL));
        PostMessageW(GetDlgItem(busy, IDC_BUSY_STOP), BM_CLICK, 0, 0);
    });
    window.OpenBets();
    player.join();
    EXPECT_EQ(label, "Reading the bet list...");
    EXPECT_EQ(window.Tables().BetCount, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window.Main(), IDC_BUTTON_SHOW)));
    never.set_value(); // the given-up read ends into a copy nobody looks at
}

// From the keyboard alone: once a list is open the focus is on "Show", so Enter runs it, also
// after a warning box about the list has closed.
TEST(Win32WindowHere, AfterAnOpenTheFocusIsOnShow) {
    HeldWindow window({});
    const HWND show = GetDlgItem(window.Main(), IDC_BUTTON_SHOW);
    window.OpenBets();
    EXPECT_EQ(GetFocus(), show);

    test::TempDir folder;
    const std::string skipped = folder.Write("skipped.txt", kBets + "1 2 3 4 0 0\n");
    SetFocus(GetDlgItem(window.Main(), IDC_MEMO1));
    std::string warning;
    std::thread player([&] {
        HWND box = nullptr;
        WaitUntil([&] {
            box = FindWindowW(L"#32770", nullptr);
            return box != nullptr && IsWindowVisible(box);
        });
        if (box == nullptr)
            return;
        warning = TextOf(GetDlgItem(box, 0xFFFF));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    window.AnswerOpen(test::TempDir::FromUtf8(skipped));
    window.Command(int(MenuCommand::Open));
    player.join();
    EXPECT_NE(warning.find("skipped.txt"), std::string::npos) << warning;
    EXPECT_EQ(GetFocus(), show);
    window.Command(IDC_BUTTON_SHOW);
    EXPECT_NE(window.Report().find("Ставок = 2"), std::string::npos);
}

/// A save that waits for the player's Stop (a minute at most), then saves as the window would.
std::string SaveOnceStopped(const ReportStore& report, const std::string& path,
                            const SaveChoices& choices) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!*choices.stop && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return SaveReport(report, path, choices);
}

TEST(Win32WindowHere, ALongSaveShowsTheBusyDialogAndStopLeavesTheFile) {
    HeldWindow window({kBusyAfter, {}, {}, SaveOnceStopped});
    window.OpenBets();
    window.Command(IDC_BUTTON_SHOW);
    test::TempDir folder;
    const std::filesystem::path saved =
        test::TempDir::FromUtf8(folder.Write("report.txt", "the report before\n"));
    const std::wstring wide = saved.wstring();
    COPYDATASTRUCT data{};
    data.dwData = KOLOMIR_ANSWER_SAVE;
    data.cbData = DWORD(wide.size() * sizeof(wchar_t));
    data.lpData = const_cast<wchar_t*>(wide.data());
    SendMessageW(window.Main(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    std::string label;
    std::thread player([&] {
        const HWND busy = WaitForWindow(KOLOMIR_BUSY_CLASS);
        if (busy == nullptr) {
            PostMessageW(window.Main(), WM_CLOSE, 0, 0); // stops the save; the test fails
            return;
        }
        label = TextOf(GetDlgItem(busy, IDC_BUSY_LABEL));
        PostMessageW(GetDlgItem(busy, IDC_BUSY_STOP), BM_CLICK, 0, 0);
    });
    window.Command(int(MenuCommand::SaveReport));
    player.join();
    EXPECT_EQ(label, "Saving the report...");
    EXPECT_EQ(test::ReadWhole(saved), "the report before\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

// The view area's three views: the tab bar and Ctrl+Tab show one at a time, "Show" fills the
// Bets table and File > Export... writes the table on show; a larger window gives the view
// area the room and takes "Show" along.
TEST(Win32WindowHere, TabsSwitchTheViewsWhichShowFillsAndExportWrites) {
    HeldWindow window({});
    const HWND tabs = GetDlgItem(window.Main(), IDC_TABS);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), kMainViewCount);
    for (int i = 0; i < kMainViewCount; ++i) {
        wchar_t text[64] = L"";
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(tabs, TCM_GETITEMW, WPARAM(i), reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(test::Utf8(text), kMainViews[i].caption.Text());
    }
    const HWND views[] = {GetDlgItem(window.Main(), IDC_MEMO1),
                          GetDlgItem(window.Main(), IDC_TABLE_BETS),
                          GetDlgItem(window.Main(), IDC_NUMBERS_PANE)};
    const auto shown = [&] {
        int visible = -1;
        for (int i = 0; i < kMainViewCount; ++i)
            if (IsWindowVisible(views[i]))
                visible = visible == -1 ? i : -2; // two at once
        return visible;
    };
    ASSERT_EQ(shown(), 0);
    const HMENU bar = GetMenu(window.Main());
    const auto exportOn = [bar] {
        return (GetMenuState(bar, UINT(MenuCommand::Export), MF_BYCOMMAND) & MF_GRAYED) == 0;
    };
    EXPECT_FALSE(exportOn());

    // Ctrl+Tab onwards from wherever the focus is, round to the first; Ctrl+Shift+Tab back.
    const struct {
        std::initializer_list<int> held;
        int view;
    } steps[] = {{{VK_CONTROL}, 1},
                 {{VK_CONTROL}, 2},
                 {{VK_CONTROL}, 0},
                 {{VK_CONTROL, VK_SHIFT}, 2},
                 {{VK_CONTROL, VK_SHIFT}, 1}};
    for (const auto& step : steps) {
        EXPECT_TRUE(window.Key(GetFocus(), VK_TAB, step.held));
        EXPECT_EQ(shown(), step.view);
        EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), step.view);
        EXPECT_TRUE(GetFocus() != nullptr &&
                    (GetFocus() == views[step.view] || IsChild(views[step.view], GetFocus())));
    }
    // The Numbers view has its table from the history alone.
    SendMessageW(tabs, TCM_SETCURFOCUS, 2, 0);
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(exportOn());

    // "Show" fills the Bets table: Ctrl+A, Ctrl+C there gives its header and both bets.
    SendMessageW(tabs, TCM_SETCURFOCUS, 1, 0);
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(exportOn());
    window.OpenBets();
    window.Command(IDC_BUTTON_SHOW);
    EXPECT_TRUE(exportOn());
    window.Key(views[1], 'A', {VK_CONTROL});
    window.Key(views[1], 'C', {VK_CONTROL});
    ASSERT_TRUE(OpenClipboard(nullptr));
    std::wstring copied;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        copied = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    EXPECT_EQ(std::count(copied.begin(), copied.end(), L'\n'), 3) << test::Utf8(copied);
    EXPECT_NE(copied.find(L"3 11 17 25 38 44"), std::wstring::npos) << test::Utf8(copied);

    // File > Export... writes the Bets table as CSV.
    test::TempDir folder;
    const std::filesystem::path exported = folder.Path() / "bets.csv";
    window.AnswerSave(exported);
    window.Command(int(MenuCommand::Export));
    const std::string csv = test::ReadWhole(exported);
    EXPECT_EQ(csv.rfind("position,", 0), 0u) << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 3) << csv;

    // A larger window: the view area takes the room, "Show" keeps to the right edge.
    const auto frameOf = [&](HWND control) {
        RECT at{};
        GetWindowRect(control, &at);
        MapWindowPoints(nullptr, window.Main(), reinterpret_cast<POINT*>(&at), 2);
        return at;
    };
    const HWND show = GetDlgItem(window.Main(), IDC_BUTTON_SHOW);
    const RECT viewBefore = frameOf(views[1]);
    const RECT showBefore = frameOf(show);
    RECT outer{};
    GetWindowRect(window.Main(), &outer);
    SetWindowPos(window.Main(), nullptr, 0, 0, outer.right - outer.left + Scaled(200),
                 outer.bottom - outer.top + Scaled(100), SWP_NOMOVE | SWP_NOZORDER);
    const RECT viewAfter = frameOf(views[1]);
    const RECT showAfter = frameOf(show);
    EXPECT_EQ(viewAfter.left, viewBefore.left);
    EXPECT_EQ(viewAfter.right - viewBefore.right, Scaled(200));
    EXPECT_EQ(viewAfter.bottom - viewBefore.bottom, Scaled(100));
    EXPECT_EQ(showAfter.left - showBefore.left, Scaled(200));
    EXPECT_EQ(showAfter.top, showBefore.top);
    // The hidden views are laid out too, ready to show.
    EXPECT_EQ(frameOf(views[0]).right, viewAfter.right);
    EXPECT_EQ(frameOf(views[2]).bottom, viewAfter.bottom);
}

// A window larger than the work area, as the main window at 192 dpi on a small screen, is cut
// to it with its title bar on it.
TEST(Win32WindowHere, AWindowLargerThanTheWorkAreaIsCutToIt) {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const HWND large = CreateWindowExW(0, L"STATIC", L"large", WS_OVERLAPPEDWINDOW, 0, 0,
                                       (area.right - area.left) * 2, (area.bottom - area.top) * 2,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(large, nullptr);
    CentreOnDesktop(large);
    RECT placed{};
    GetWindowRect(large, &placed);
    DestroyWindow(large);
    EXPECT_EQ(placed.left, area.left);
    EXPECT_EQ(placed.top, area.top);
    EXPECT_EQ(placed.right, area.right);
    EXPECT_EQ(placed.bottom, area.bottom);
}

} // namespace
} // namespace kolomir::win32
