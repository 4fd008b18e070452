// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's decisions without a window: a recording front-end stands in for the toolkit.
#include "shell/window_shell.h"

#include "../cli/run_program.h"
#include "files/add_draws.h"
#include "files/read_bets.h"
#include "files/utf8_path.h"
#include "platform/large_memory.h"
#include "platform/replace_file.h"
#include "report/run_check.h"
#include "shell/bets_table.h"
#include "shell/copy_limit.h"
#include "shell/draw_dialogs.h"
#include "shell/job_signal.h"
#include "shell/main_views.h"
#include "shell/report_store.h"
#include "shell/save_report.h"
#include "shell/urls.h"
#include "shell/window_layout.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"
#include "support/text_sink.h"
#include "text/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kolomir {
namespace {

using namespace std::chrono_literals;

const std::string kHistory = "1 3 11 25 29 38 40\n2 1 2 11 25 38 45\n";
const std::string kBets = "3 11 17 25 38 44\n1 2 5 6 7 9\n";

/// Waits up to `timeout` for `signal`'s release, as a window's loop does; gives whether it came.
bool WaitForRelease(JobSignal& signal, std::chrono::milliseconds timeout) {
    std::mutex mutex;
    std::condition_variable woken;
    bool released = false;
    if (signal.CallOnRelease([&] {
            const std::lock_guard lock(mutex);
            released = true;
            woken.notify_all();
        })) {
        std::unique_lock lock(mutex);
        woken.wait_for(lock, timeout, [&] { return released; });
    }
    signal.ForgetWake();
    return signal.Released();
}

/// Metrics of a font whose characters are all 7 wide, in an area 300 wide.
WrapMetrics SomeMetrics() {
    WrapMetrics metrics;
    metrics.width = 300;
    metrics.ascii.fill(7);
    metrics.other = [](char32_t) { return 7; };
    return metrics;
}

/// Records what the shell asks of a window; answers the open dialog from `picks`.
struct RecordingFront final : WindowFront {
    void ShowError(const std::string& title, const std::string& text) override {
        events.push_back("error " + title + ": " + text);
    }
    void ShowWarning(const std::string& title, const std::string& text) override {
        events.push_back("warning " + title + ": " + text);
    }
    void SetCaption(const std::string& caption) override { events.push_back("caption " + caption); }
    void SetOuterSize(int width, int height) override {
        events.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }
    void ShowHide_Instrument(bool value) override {
        controls = value;
        events.push_back(value ? "enable" : "disable");
    }
    void EnableCommand(MenuCommand command, bool enabled) override { commands[command] = enabled; }
    bool ShablonChecked() override { return false; }
    std::optional<std::string> PickFileToOpen(const FileDialogDesign& dialog) override {
        dialogTitle = dialog.title.Text();
        if (picks.empty())
            return std::nullopt;
        std::string pick = picks.front();
        picks.erase(picks.begin());
        return pick;
    }
    std::optional<std::string> PickFileToSave(const FileDialogDesign& dialog) override {
        saveTitle = dialog.title.Text();
        ++savesAsked;
        if (savePicks.empty())
            return std::nullopt;
        std::string pick = savePicks.front();
        savePicks.erase(savePicks.begin());
        return pick;
    }
    bool Ask(const std::string& title, const std::string& text) override {
        questions.push_back(title + ": " + text);
        if (whileAsking)
            whileAsking();
        return answerYes;
    }
    bool EditNewDraw(AddDrawModel& draw) override {
        ++drawDialogs;
        if (editDraw)
            return editDraw(draw);
        return false;
    }
    bool ReviewPastedDraws(PasteDrawsModel& paste) override {
        ++pasteDialogs;
        if (reviewPaste)
            return reviewPaste(paste);
        return false;
    }
    void FocusControl(const ControlDesign& control) override {
        events.push_back("focus " + std::string(control.name));
    }
    WrapMetrics ReportMetrics() override {
        ++metricsAsked;
        return metrics;
    }
    void PresentLayout(std::unique_ptr<ReportLayout> given) override {
        layout = std::move(given);
        shown.clear();
        if (layout)
            layout->Store().ForEachPiece([&](std::string_view piece) { shown += piece; });
        events.push_back(layout ? "report" : "empty report");
    }
    bool WaitPainting(JobSignal& signal, std::chrono::milliseconds timeout) override {
        paintingWaits.push_back(timeout);
        return WaitForRelease(signal, timeout);
    }
    void WaitBusy(JobSignal& signal, const std::string& label,
                  const std::function<void()>& stop) override {
        busyLabels.push_back(label);
        if (whileBusy)
            whileBusy(stop);
        ASSERT_TRUE(WaitForRelease(signal, 60s)) << "the job never ended";
    }
    void HandlePendingInput() override {
        if (pendingInput)
            pendingInput();
    }
    void CloseWindow() override { events.push_back("close"); }
    void ShowAbout() override { events.push_back("about"); }
    void OpenUrl(const std::string& url) override { events.push_back("open " + url); }
    void ViewsChanged() override { ++viewsChanged; }

    std::vector<std::string> events;
    std::vector<std::string> picks; ///< an empty text here is a file that does not exist
    std::string dialogTitle;
    bool controls = true;
    std::string shown = "typed by the player";
    std::vector<std::chrono::milliseconds> paintingWaits;
    std::vector<std::string> savePicks; ///< answers of the save dialog, in turn
    std::string saveTitle;
    int savesAsked = 0;
    std::vector<std::string> questions;
    bool answerYes = false;
    std::function<void()> whileAsking;
    std::vector<std::string> busyLabels;
    std::function<void(const std::function<void()>& stop)> whileBusy;
    std::function<void()> pendingInput;
    WrapMetrics metrics = SomeMetrics();
    int metricsAsked = 0;
    std::unique_ptr<ReportLayout> layout;
    std::map<MenuCommand, bool> commands;
    int viewsChanged = 0;
    /// The player at Add draw... and Paste draws...: what he types, and whether he confirms.
    std::function<bool(AddDrawModel&)> editDraw;
    std::function<bool(PasteDrawsModel&)> reviewPaste;
    int drawDialogs = 0;
    int pasteDialogs = 0;
};

/// A started shell in a folder holding `history` as 6x45.txt (none when empty).
struct Started {
    explicit Started(const std::string& history = kHistory, ShellSettings settings = {})
        : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder.Path());
        if (!history.empty())
            folder.Write("6x45.txt", history);
        shell = std::make_unique<WindowShell>(model, front, std::move(settings));
        shell->FormCreate(FileVersion{1, 1, 0, 0});
        front.events.clear();
    }
    ~Started() { std::filesystem::current_path(previous); }

    /// File > Open of a file holding `bets`.
    void Open(const std::string& name, const std::string& bets) {
        front.picks.push_back(folder.Write(name, bets));
        shell->Open();
    }
    /// The report of a direct run on the same tables.
    std::string DirectReport() {
        TextSink sink;
        RunCheck(model, false, sink, ".");
        return sink.Text();
    }

    test::TempDir folder;
    std::filesystem::path previous;
    Model model;
    RecordingFront front;
    std::unique_ptr<WindowShell> shell;
};

TEST(VersionCaption, PartsInDecimal) {
    EXPECT_EQ(VersionCaption(std::nullopt), "Kolomir");
    EXPECT_EQ(VersionCaption(FileVersion{2, 10, 0, 15}), "Kolomir v2.10.0.15");
    EXPECT_EQ(VersionCaption(FileVersion{65535, 65535, 65535, 65535}),
              "Kolomir v65535.65535.65535.65535");
}

TEST(FormCreate, StepsInOrderAndTheBoxCarriesTheCaption) {
    const std::string missing =
        "Kolomir v1.1.0.0: File not found.\nFOLDER/6x45.txt\n\nThis is the draw history, which "
        "Kolomir reads when it starts. Put your copy of the history there and start Kolomir "
        "again. It holds one draw a line: the draw number, then the six numbers drawn, as in "
        "\"1 45 30 23 11 33 24\".\n\nOr Kolomir can make an empty history there now, for you "
        "to fill with Draws > \"Add draw...\" and \"Paste draws...\". Make it?";
    struct Case {
        const char* name;
        std::string history;
        std::optional<FileVersion> version;
        bool answerYes;
        std::vector<std::string> events;
        std::vector<std::string> questions;
        std::int32_t drawCursor;
        std::optional<std::string> historyAfter; ///< nothing: no file
    };
    const Case cases[] = {
        {"history read",
         kHistory,
         FileVersion{1, 1, 0, 0},
         false,
         {"caption Kolomir v1.1.0.0", "disable", "size 500x550"},
         {},
         3,
         kHistory},
        // The first start of a new player: the box says what the file is and what to do, and
        // offers to make an empty history for the Draws menu to fill.
        {"no history, none made",
         "",
         FileVersion{1, 1, 0, 0},
         false,
         {"caption Kolomir v1.1.0.0", "disable", "size 500x550"},
         {missing},
         0,
         std::nullopt},
        {"no history, an empty one made",
         "",
         FileVersion{1, 1, 0, 0},
         true,
         {"caption Kolomir v1.1.0.0", "disable", "size 500x550"},
         {missing},
         1,
         ""},
        {"no version record",
         "",
         std::nullopt,
         false,
         {"disable", "size 500x550"},
         {"Kolomir: File not found.\nFOLDER/6x45.txt"},
         0,
         std::nullopt},
        {"a number too large",
         kHistory + "3 1 2 3 4 5 99999999999\n",
         FileVersion{1, 1, 0, 0},
         false,
         {"caption Kolomir v1.1.0.0", "disable", "size 500x550",
          "error Kolomir v1.1.0.0: '99999999999' is not a valid integer value.\nFOLDER/6x45.txt, "
          "line 3\n\nThis is the draw history, which Kolomir reads when it starts."},
         {},
         0,
         kHistory + "3 1 2 3 4 5 99999999999\n"},
        {"skipped draws",
         kHistory + "50001 1 2 3 4 5 6\n",
         FileVersion{1, 1, 0, 0},
         false,
         {"caption Kolomir v1.1.0.0", "disable", "size 500x550", "warning 6x45.txt"},
         {},
         3,
         kHistory + "50001 1 2 3 4 5 6\n"},
    };
    for (const Case& c : cases) {
        test::TempDir folder;
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        if (!c.history.empty())
            folder.Write("6x45.txt", c.history);
        Model model;
        RecordingFront front;
        front.answerYes = c.answerYes;
        WindowShell shell(model, front);
        shell.FormCreate(c.version);
        std::filesystem::current_path(previous);
        for (std::vector<std::string>* texts : {&front.events, &front.questions})
            for (std::string& event : *texts) {
                // A box about the history gives its full path, on a line of its own.
                // Appended, not "\n" + path, which GCC's optimiser misreads as an overlapping
                // copy.
                std::string path = "\n";
                path += (folder.Path() / "6x45.txt").string();
                if (const std::size_t at = event.find(path); at != std::string::npos)
                    event.replace(at, path.size(), "\nFOLDER/6x45.txt");
                if (event.starts_with("warning Kolomir v1.1.0.0: ") &&
                    event.ends_with("\nFOLDER/6x45.txt"))
                    event = "warning 6x45.txt";
                // Past its first lines the box about a missing history is the same with a
                // version.
                if (event.starts_with("Kolomir: File not found.\nFOLDER/6x45.txt\n\n"))
                    event.resize(event.find("\n\n"));
            }
        EXPECT_EQ(front.events, c.events) << c.name;
        EXPECT_EQ(front.questions, c.questions) << c.name;
        EXPECT_EQ(model.DrawCursor, c.drawCursor) << c.name;
        const std::filesystem::path history = folder.Path() / "6x45.txt";
        EXPECT_EQ(std::filesystem::exists(history), c.historyAfter.has_value()) << c.name;
        if (c.historyAfter && std::filesystem::exists(history)) {
            EXPECT_EQ(test::ReadWhole(history), *c.historyAfter) << c.name;
        }
    }
}

TEST(Open, CancelFailureAndSuccess) {
    struct Case {
        const char* name;
        bool listBefore;
        std::optional<std::string> bets; ///< nothing: the dialog is cancelled
        bool controls;
        std::int32_t betCount;
        std::vector<std::string> events;
    };
    const std::string failing = "1 2 3 4 5 6\n1 2 3 4 5 99999999999\n";
    const Case cases[] = {
        {"cancel before a list", false, std::nullopt, false, 0, {}},
        {"cancel after a list", true, std::nullopt, true, 2, {}},
        // A list that fails half way leaves nothing of itself: the list before stays whole.
        {"failure before a list",
         false,
         failing,
         false,
         0,
         {"error Kolomir v1.1.0.0: '99999999999' is not a valid integer value.\nFOLDER/mine.txt, "
          "line 2\n\nNo bet list is loaded."}},
        {"failure after a list",
         true,
         failing,
         true,
         2,
         {"error Kolomir v1.1.0.0: '99999999999' is not a valid integer value.\nFOLDER/mine.txt, "
          "line 2\n\nThe bet list read before stays as it was."}},
        {"a missing file after a list",
         true,
         "",
         true,
         2,
         {"error Kolomir v1.1.0.0: File not found.\nFOLDER/gone.txt\n\nThe bet list read before "
          "stays as it was."}},
        {"a list", false, kBets, true, 2, {"enable", "focus Button_Show"}},
        {"skipped lines",
         false,
         kBets + "1 2 3 4 0 0\n",
         true,
         2,
         {"enable", "focus Button_Show", "warning"}},
    };
    for (const Case& c : cases) {
        Started started;
        started.front.controls = false;
        if (c.listBefore)
            started.Open("before.txt", kBets);
        started.front.events.clear();
        if (c.bets && c.bets->empty())
            started.front.picks.push_back(Utf8OfPath(started.folder.Path() / "gone.txt"));
        if (c.bets && !c.bets->empty())
            started.Open("mine.txt", *c.bets);
        else
            started.shell->Open();
        EXPECT_EQ(started.front.dialogTitle, "Открыть список ставок") << c.name;
        EXPECT_EQ(started.front.controls, c.controls) << c.name;
        EXPECT_EQ(started.model.BetCount, c.betCount) << c.name;
        // The list of kBets, each bet with the line it was read from.
        if (c.betCount == 2) {
            EXPECT_EQ(started.model.BetLines[1], 2) << c.name;
        }
        std::vector<std::string> events = started.front.events;
        // A box about the list ends with its full path, on a line of its own; the warning names
        // the file in its text as well.
        // The folder's own separator: '\\' on Windows.
        std::string folder = started.folder.Path().string();
        folder += char(std::filesystem::path::preferred_separator);
        for (std::string& event : events) {
            if (const std::size_t at = event.find("\n" + folder); at != std::string::npos)
                event.replace(at + 1, folder.size(), "FOLDER/");
            if (event.starts_with("warning")) {
                EXPECT_NE(event.find("\"mine.txt\""), std::string::npos) << c.name;
                EXPECT_TRUE(event.ends_with("\nFOLDER/mine.txt")) << event;
                event = "warning";
            }
        }
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_TRUE(started.front.busyLabels.empty()) << c.name;
    }
}

TEST(Open, AWarningNamesACyrillicFileAsItIs) {
    Started started;
    started.Open("ставки.txt", kBets + "1 2 3 4 0 0\n");
    ASSERT_EQ(started.front.events.size(), 3u);
    const std::string& warning = started.front.events[2];
    EXPECT_NE(warning.find("\"ставки.txt\""), std::string::npos) << warning;
    EXPECT_TRUE(warning.ends_with("ставки.txt")) << warning;
}

TEST(Open, AShorterListLeavesNoBetOfTheLongerOne) {
    Started started;
    started.Open("long.txt", "1 2 11 25 38 45 3 29 40 7 8 9 10\n1 2 11 25 38 45\n");
    started.Open("short.txt", "1 2 0 6 7 9 13\n");
    ASSERT_EQ(started.model.BetCount, 1);
    EXPECT_EQ(started.model.BetTable[0].At(3), 0);
    EXPECT_EQ(started.model.BetTable[0].Size, 7);
}

// ASCII `text` as UTF-16 with the low byte first.
std::string Utf16(std::string_view text) {
    std::string units;
    for (const char c : text)
        units.append({c, '\0'});
    return units;
}

// A list that may be the wrong file loads as it always did, and a warning names the file.
TEST(Open, WarnsOfAListThatMayBeTheWrongFile) {
    struct Case {
        const char* name;
        std::string bytes;
        std::int32_t bets;
        std::string warning; ///< how the warning begins; empty: none
    };
    const Case cases[] = {
        {"a list", kBets, 2, ""},
        {"UTF-16", "\xff\xfe" + Utf16("1 2 3 4 5 6"), 1, ""},
        {"empty", "", 0, "\"list.bin\" is empty"},
        {"no bet", "my lucky numbers\n7 11\n", 0, "\"list.bin\" holds no bet"},
        {"binary", kBets + std::string("\0\x01\x02", 3) + "\n1 2 3 4 5 6 7\n", 3,
         "\"list.bin\" does not look like a text file"},
    };
    for (const Case& c : cases) {
        Started started;
        started.Open("list.bin", c.bytes);
        EXPECT_EQ(started.model.BetCount, c.bets) << c.name;
        EXPECT_TRUE(started.front.controls) << c.name;
        const std::string warning = "warning Kolomir v1.1.0.0: " + c.warning;
        if (c.warning.empty()) {
            EXPECT_EQ(started.front.events.size(), 2u) << c.name;
        } else {
            ASSERT_EQ(started.front.events.size(), 3u) << c.name;
            EXPECT_TRUE(started.front.events[2].starts_with(warning)) << started.front.events[2];
            EXPECT_TRUE(started.front.events[2].ends_with("list.bin")) << started.front.events[2];
        }
    }
}

// The Bets view names each bet's line in its file, which a skipped line moves off its place.
TEST(Open, KeepsEachBetsLineInTheFile) {
    Started started;
    started.Open("first.txt", "1 2 3 4 0 0\n" + kBets);
    ASSERT_EQ(started.model.BetCount, 2);
    EXPECT_EQ(started.model.BetLines[0], 2);
    EXPECT_EQ(started.model.BetLines[1], 3);
    started.Open("second.txt", kBets);
    EXPECT_EQ(started.model.BetLines[0], 1);
    EXPECT_EQ(started.model.BetLines[1], 2);
}

/// A reader that reads the list and then holds on until `gate` opens, as a long file would.
struct HeldReader {
    std::promise<void> gate;
    BetReader Reader() {
        std::shared_future<void> opened = gate.get_future().share();
        return [opened](Model& model, const std::string& path) {
            BetListRead read = ReadBetList(model, path);
            opened.wait();
            return read;
        };
    }
};

TEST(Open, ALongReadGetsTheBusyDialogAndAStopKeepsTheListBefore) {
    HeldReader held;
    Started started(kHistory, {std::chrono::milliseconds(0), {}, held.Reader()});
    started.front.whileBusy = [&](const std::function<void()>&) { held.gate.set_value(); };
    started.Open("first.txt", kBets);
    EXPECT_EQ(started.model.BetCount, 2);
    EXPECT_EQ(started.front.busyLabels, std::vector<std::string>{"Reading the bet list..."});
    // The window painted while it waited for the threshold, before the dialog came up.
    EXPECT_EQ(started.front.paintingWaits, std::vector<std::chrono::milliseconds>{0ms});

    // The second read never ends while the window waits: Stop gives it up.
    HeldReader never;
    Started stopped(kHistory, {std::chrono::milliseconds(0), {}, never.Reader()});
    stopped.model.BetCount = 0;
    stopped.front.whileBusy = [](const std::function<void()>& stop) { stop(); };
    stopped.front.controls = false;
    stopped.Open("second.txt", "1 2 3 4 5 6\n");
    EXPECT_EQ(stopped.model.BetCount, 0);
    EXPECT_FALSE(stopped.front.controls);
    EXPECT_TRUE(stopped.front.events.empty());
    // The given-up read ends on its own, into a copy nobody looks at any more.
    never.gate.set_value();
}

TEST(Show, PresentsTheRunsReport) {
    Started started;
    started.Open("bets.txt", kBets);
    started.front.events.clear();
    started.shell->Show();
    EXPECT_EQ(started.front.events, std::vector<std::string>{"report"});
    EXPECT_EQ(started.front.shown, started.DirectReport());
    EXPECT_TRUE(started.front.busyLabels.empty());
}

// The report comes laid out by the run's job for the report area's metrics, rows as a layout on
// the window's thread would make them; what only the window's thread may measure is measured
// there.
TEST(Show, LaysTheReportOutBeforeHandingItOver) {
    Started started;
    started.Open("bets.txt", kBets);
    started.front.events.clear();
    const std::thread::id windowThread = std::this_thread::get_id();
    std::vector<std::thread::id> measuredOn;
    WrapMetrics metrics;
    metrics.width = 30;
    metrics.ascii.fill(2);
    metrics.other = [&](char32_t) {
        measuredOn.push_back(std::this_thread::get_id());
        return 3;
    };
    started.front.metrics = metrics;
    started.shell->Show();

    EXPECT_EQ(started.front.events, std::vector<std::string>{"report"});
    EXPECT_EQ(started.front.metricsAsked, 1);
    EXPECT_EQ(started.front.shown, started.DirectReport());
    ASSERT_NE(started.front.layout, nullptr);
    const ReportLayout& given = *started.front.layout;
    ASSERT_FALSE(measuredOn.empty()); // the totals are in Cyrillic
    for (const std::thread::id thread : measuredOn)
        EXPECT_EQ(thread, windowThread);
    metrics.other = [](char32_t) { return 3; };
    const ReportLayout direct(given.SharedStore(), metrics);
    ASSERT_EQ(given.TotalRows(), direct.TotalRows());
    for (std::int64_t r = 0; r < direct.TotalRows(); ++r)
        EXPECT_EQ(given.RowAt(r).end, direct.RowAt(r).end) << "row " << r;
}

/// A run that clears, prints two lines, then does `then`.
CheckRun RunThat(std::function<void(ReportSink&)> then) {
    return [then](Model&, bool, ReportSink& sink, std::string_view) {
        sink.Clear();
        sink.Print("1: 4");
        sink.PrintBlock("2: 32\n");
        then(sink);
    };
}

TEST(Show, AnErrorShowsThePartialReportThenTheBox) {
    struct Case {
        const char* name;
        CheckRun run;
        std::vector<std::string> events;
        std::string shown;
    };
    const Case cases[] = {
        {"in the middle",
         RunThat([](ReportSink&) { throw std::runtime_error("I/O error 5"); }),
         {"report", "error Kolomir v1.1.0.0: I/O error 5."},
         "1: 4\n2: 32\n"},
        {"out of memory",
         RunThat([](ReportSink&) { throw std::bad_alloc(); }),
         {"report", "error Kolomir v1.1.0.0: Out of memory."},
         "1: 4\n2: 32\n"},
        // An error before the run began its report leaves the area as it was.
        {"before the report",
         [](Model&, bool, ReportSink&, std::string_view) {
             throw std::invalid_argument("no such kernel");
         },
         {"error Kolomir v1.1.0.0: no such kernel."},
         "typed by the player"},
    };
    for (const Case& c : cases) {
        Started started(kHistory, {std::chrono::milliseconds(300), c.run, {}});
        started.shell->Show();
        EXPECT_EQ(started.front.events, c.events) << c.name;
        EXPECT_EQ(started.front.shown, c.shown) << c.name;
    }
}

/// A run that prints draw lines until the sink ends it, counting its starts.
CheckRun EndlessRun(std::atomic<int>& starts) {
    return [&starts](Model&, bool, ReportSink& sink, std::string_view) {
        ++starts;
        sink.Clear();
        for (;;) {
            sink.PrintBlock("1: 4\n");
            std::this_thread::sleep_for(1ms);
        }
    };
}

TEST(Show, ALongRunCanBeStoppedAndLeavesThePreviousReport) {
    std::atomic<int> starts = 0;
    Started started(kHistory, {std::chrono::milliseconds(0), EndlessRun(starts), {}});
    started.front.whileBusy = [&](const std::function<void()>& stop) {
        // A second click on "Show" while the run goes on starts nothing.
        started.shell->Show();
        stop();
    };
    started.shell->Show();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(started.front.busyLabels,
              std::vector<std::string>{"Checking the bets against every draw..."});
    EXPECT_TRUE(started.front.events.empty());
    EXPECT_EQ(started.front.shown, "typed by the player");
    // Once stopped, the shell takes commands again.
    started.shell->Show();
    EXPECT_EQ(starts, 2);
}

TEST(Show, ARunCrossingTheThresholdIsPresentedWhole) {
    // The run ends only once the busy dialog is up (or a minute on, should it never come).
    std::promise<void> dialogUp;
    const std::shared_future<void> up = dialogUp.get_future().share();
    Started started(
        kHistory,
        {std::chrono::milliseconds(0), RunThat([up](ReportSink&) { (void)up.wait_for(60s); }), {}});
    started.front.whileBusy = [&](const std::function<void()>&) { dialogUp.set_value(); };
    started.shell->Show();
    EXPECT_EQ(started.front.busyLabels.size(), 1u);
    EXPECT_EQ(started.front.shown, "1: 4\n2: 32\n");
}

TEST(Show, AClickQueuedBehindAShortRunStartsNothing) {
    std::atomic<int> starts = 0;
    Started started(
        kHistory, {std::chrono::milliseconds(60000), RunThat([&](ReportSink&) { ++starts; }), {}});
    started.front.pendingInput = [&] { started.shell->Show(); };
    started.shell->Show();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(started.front.events, std::vector<std::string>{"report"});
}

TEST(Close, DuringARunStopsItThenCloses) {
    std::atomic<int> starts = 0;
    Started started(kHistory, {std::chrono::milliseconds(0), EndlessRun(starts), {}});
    EXPECT_TRUE(started.shell->CloseRequested()); // no run: the window closes at once
    bool closedAtOnce = true;
    started.front.whileBusy = [&](const std::function<void()>&) {
        closedAtOnce = started.shell->CloseRequested();
    };
    started.shell->Show();
    EXPECT_FALSE(closedAtOnce);
    EXPECT_EQ(started.front.events, std::vector<std::string>{"close"});
    EXPECT_EQ(started.front.shown, "typed by the player");
}

/// A run whose report is two short lines.
void SmallRun(Model&, bool, ReportSink& sink, std::string_view) {
    sink.Clear();
    sink.Print("1: 23");
    sink.Print("Ставок = 2");
}

TEST(SaveReport, CancelWriteAndFailure) {
    Started started(kHistory, {kBusyAfter, SmallRun, {}});
    started.shell->Show();
    started.front.events.clear();
    started.shell->SaveReport(); // cancelled
    EXPECT_EQ(started.front.saveTitle, "Save report");
    EXPECT_TRUE(started.front.events.empty());

    const std::string saved = started.folder.Write("отчёт.txt", "older and longer");
    started.front.savePicks = {saved};
    started.shell->SaveReport();
    EXPECT_EQ(test::ReadWhole(PathFromUtf8(saved)), "1: 23\nСтавок = 2\n");
    EXPECT_TRUE(started.front.events.empty());
    // Off the window's thread, which waited painting.
    EXPECT_EQ(started.front.paintingWaits.size(), 2u);

    // A failure shows the box with the path.
    const std::string missing = Utf8OfPath(started.folder.Path() / "missing" / "r.txt");
    started.front.savePicks = {missing};
    started.shell->SaveReport();
    ASSERT_EQ(started.front.events.size(), 1u);
    EXPECT_TRUE(started.front.events[0].starts_with("error Kolomir v1.1.0.0: The report was not"))
        << started.front.events[0];
    EXPECT_NE(started.front.events[0].find(missing), std::string::npos) << started.front.events[0];
}

// A read-only file is replaced only once the player agrees, and stays read-only; what the save
// could not keep of the old file reaches him as a warning.
TEST(SaveReport, AsksBeforeAReadOnlyFileAndPassesOnItsNote) {
    for (const bool yes : {false, true}) {
        Started started(kHistory, {kBusyAfter, SmallRun, {}});
        started.shell->Show();
        const std::string saved = started.folder.Write("report.txt", "older\n");
        const std::filesystem::path file = PathFromUtf8(saved);
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        started.front.savePicks = {saved};
        started.front.answerYes = yes;
        started.front.events.clear();
        started.shell->SaveReport();
        EXPECT_EQ(started.front.questions,
                  std::vector<std::string>{"Kolomir v1.1.0.0: " +
                                           Tr(TextId::SaveReadOnlyQuestion, {saved})});
        EXPECT_EQ(test::ReadWhole(file), yes ? "1: 23\nСтавок = 2\n" : "older\n") << yes;
        EXPECT_TRUE(started.front.events.empty()) << started.front.events[0];
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::owner_write,
                  std::filesystem::perms::none);
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }

    Started started(
        kHistory,
        {kBusyAfter, SmallRun, {}, [](const ReportStore&, const std::string&, const SaveChoices&) {
             return std::string("the owner changed");
         }});
    started.shell->Show();
    started.front.savePicks = {"r.txt"};
    started.front.events.clear();
    started.shell->SaveReport();
    EXPECT_EQ(started.front.events,
              std::vector<std::string>{"warning Kolomir v1.1.0.0: the owner changed"});
}

/// A save that waits for the player's Stop (a minute at most), then saves as the window would.
std::string SaveOnceStopped(const ReportStore& report, const std::string& path,
                            const SaveChoices& choices) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!*choices.stop && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return SaveReport(report, path, choices);
}

// A long save gets the busy dialog; its Stop, or a close of the window, leaves the file as it
// was and no temporary file beside it.
TEST(SaveReport, ALongSaveCanBeStoppedAndLeavesTheFileAsItWas) {
    for (const bool close : {false, true}) {
        Started started(kHistory, {std::chrono::milliseconds(0), SmallRun, {}, SaveOnceStopped});
        started.shell->Show();
        const std::string saved = started.folder.Write("report.txt", "the report before\n");
        started.front.savePicks = {saved};
        started.front.events.clear();
        started.front.busyLabels.clear();
        bool closedAtOnce = true;
        started.front.whileBusy = [&](const std::function<void()>& stop) {
            // Nothing else starts meanwhile.
            started.shell->Show();
            if (close)
                closedAtOnce = started.shell->CloseRequested();
            else
                stop();
        };
        started.shell->SaveReport();
        EXPECT_EQ(started.front.busyLabels, std::vector<std::string>{"Saving the report..."});
        EXPECT_EQ(test::ReadWhole(PathFromUtf8(saved)), "the report before\n") << close;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(started.folder.Path()))
            files.push_back(Utf8OfPath(entry.path().filename()));
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (std::vector<std::string>{"6x45.txt", "report.txt"})) << close;
        EXPECT_EQ(started.front.events,
                  close ? std::vector<std::string>{"close"} : std::vector<std::string>{});
        EXPECT_FALSE(close && closedAtOnce);
    }
}

// Save report... is on once a run has put its report into the area, also a report cut short by
// an error, and off while the area holds none; it saves nothing then, nor during a run.
TEST(SaveReport, OnlyAReportARunPresented) {
    struct Case {
        const char* name;
        CheckRun run;
        std::optional<bool> enabled; ///< nothing: Save report... was never touched
        int savesAsked;
    };
    const Case cases[] = {
        {"no run yet", nullptr, std::nullopt, 0},
        {"a run", SmallRun, true, 1},
        {"an error after the report began",
         [](Model&, bool, ReportSink& sink, std::string_view) {
             sink.Clear();
             sink.Print("1: 4");
             throw std::runtime_error("I/O error 5");
         },
         true, 1},
        {"an error before it began",
         [](Model&, bool, ReportSink&, std::string_view) {
             throw std::runtime_error("I/O error 5");
         },
         std::nullopt, 0},
    };
    for (const Case& c : cases) {
        Started started(kHistory, {kBusyAfter, c.run, {}});
        if (c.run)
            started.shell->Show();
        const auto at = started.front.commands.find(MenuCommand::SaveReport);
        EXPECT_EQ(at == started.front.commands.end() ? std::nullopt : std::optional(at->second),
                  c.enabled)
            << c.name;
        started.shell->SaveReport();
        EXPECT_EQ(started.front.savesAsked, c.savesAsked) << c.name;
    }
}

TEST(SaveReport, NothingDuringARun) {
    Started started(kHistory, {std::chrono::milliseconds(60000), SmallRun, {}});
    started.shell->Show();
    started.front.pendingInput = [&] { started.shell->SaveReport(); };
    started.shell->Show();
    EXPECT_EQ(started.front.savesAsked, 0);
}

// The report on show stays through the next run until the new one is whole, whatever its size:
// a Stop leaves it, and Save report... with it.
TEST(Show, AStoppedRunLeavesALargeReportAsItWas) {
    std::atomic<int> starts = 0;
    std::vector<std::map<MenuCommand, bool>> whileRunning;
    const std::string line(1 << 20, '7');
    Started started(kHistory, {std::chrono::milliseconds(0),
                               [&](Model&, bool, ReportSink& sink, std::string_view) {
                                   sink.Clear();
                                   if (starts++ == 0) {
                                       for (int i = 0; i < 65; ++i)
                                           sink.Print(line);
                                       return;
                                   }
                                   for (;;) {
                                       sink.PrintBlock("1: 4\n");
                                       std::this_thread::sleep_for(1ms);
                                   }
                               },
                               {}});
    started.shell->Show();
    ASSERT_EQ(started.front.shown.size(), 65u * ((1 << 20) + 1));
    started.front.events.clear();
    started.front.whileBusy = [](const std::function<void()>& stop) { stop(); };
    started.shell->Show();
    EXPECT_TRUE(started.front.events.empty());
    EXPECT_EQ(started.front.shown.size(), 65u * ((1 << 20) + 1));
    EXPECT_TRUE(started.front.commands[MenuCommand::SaveReport]);
}

// Where there is no memory for a second report, the one on show goes and the run tries again
// alone, with no memory of a report held or kept; without one on show, the box says so.
TEST(Show, OutOfMemoryBesideAReportRunsAgainAlone) {
    struct Case {
        const char* name;
        bool reportBefore;
        std::vector<std::string> events;
        int runs;
    };
    const Case cases[] = {
        {"a report on show", true, {"empty report", "report"}, 3},
        {"none", false, {"error Kolomir v1.1.0.0: Out of memory."}, 1},
    };
    // Memory kept as where it comes in 4 KiB pages, so that the retry would find it.
    ReportStore::KeepSpareMemory(true);
    for (const Case& c : cases) {
        int runs = 0;
        std::uint64_t spareAtRetry = 0;
        Started started(kHistory, {kBusyAfter,
                                   [&](Model& model, bool shablon, ReportSink& sink,
                                       std::string_view separator) {
                                       const bool before = runs++ == 0 && c.reportBefore;
                                       if (runs == 3)
                                           spareAtRetry = ReportStore::SpareBytes();
                                       if (!before && runs <= (c.reportBefore ? 2 : 1)) {
                                           if (c.reportBefore) {
                                               // Memory the retry must not find taken.
                                               sink.Clear();
                                               sink.Print("1: 2 3 4 5 6 7");
                                           }
                                           throw std::bad_alloc();
                                       }
                                       SmallRun(model, shablon, sink, separator);
                                   },
                                   {}});
        if (c.reportBefore)
            started.shell->Show();
        started.front.events.clear();
        started.shell->Show();
        EXPECT_EQ(started.front.events, c.events) << c.name;
        EXPECT_EQ(runs, c.runs) << c.name;
        EXPECT_EQ(spareAtRetry, 0u) << c.name;
    }
    ReportStore::KeepSpareMemory(LargeMemoryWorthKeeping());
}

// A copy of a table's rows too large for the clipboard offers the table's own file, as File >
// Export... writes it, not the report's.
TEST(CopyRefused, OffersTheWholeTableFromATable) {
    Started started;
    started.Open("bets.txt", kBets);
    started.shell->Show();
    started.shell->SelectView(MainView::Bets);
    const auto command = test::RunProgram(test::kReportBinary, {"--bets-csv", "bets.txt"},
                                          started.folder.Path(), {"PATH=/usr/bin:/bin"});
    ASSERT_EQ(command.exitCode, 0) << command.err;
    const std::string saved = Utf8OfPath(started.folder.Path() / "bets.csv");
    started.front.savePicks = {saved};
    started.front.answerYes = true;
    started.shell->CopyRefused(kClipboardLimit + 5);
    ASSERT_EQ(started.front.questions.size(), 1u);
    EXPECT_NE(started.front.questions[0].find("Export the whole table"), std::string::npos)
        << started.front.questions[0];
    EXPECT_EQ(started.front.saveTitle, "Export the table");
    EXPECT_EQ(test::ReadWhole(PathFromUtf8(saved)), command.out);
}

TEST(CopyRefused, OffersToSaveTheWholeReport) {
    Started started(kHistory, {kBusyAfter, SmallRun, {}});
    started.shell->Show();
    const std::string saved = Utf8OfPath(started.folder.Path() / "all.txt");
    started.front.savePicks = {saved};
    started.shell->CopyRefused(kClipboardLimit + 5); // the player says no
    EXPECT_EQ(started.front.savesAsked, 0);
    started.front.answerYes = true;
    started.shell->CopyRefused(kClipboardLimit + 5);
    EXPECT_EQ(started.front.savesAsked, 1);
    EXPECT_EQ(test::ReadWhole(PathFromUtf8(saved)), "1: 23\nСтавок = 2\n");
    ASSERT_EQ(started.front.questions.size(), 2u);
    const std::string& question = started.front.questions[0];
    EXPECT_TRUE(question.starts_with("Kolomir v1.1.0.0: ")) << question;
    EXPECT_NE(question.find(std::to_string(kClipboardLimit + 5)), std::string::npos) << question;
    EXPECT_NE(question.find("clipboard"), std::string::npos) << question;
}

// The Numbers view needs the history alone: it is there from start-up, before any bet list.
TEST(Views, NumbersFromTheHistoryAtStartUp) {
    struct Case {
        const char* name;
        std::string history;
        std::int32_t draws;
    };
    const Case cases[] = {{"history read", kHistory, 2}, {"no history", "", 0}};
    for (const Case& c : cases) {
        test::TempDir folder;
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.Path());
        if (!c.history.empty())
            folder.Write("6x45.txt", c.history);
        Model model;
        RecordingFront front;
        WindowShell shell(model, front);
        shell.FormCreate(FileVersion{1, 1, 0, 0});
        std::filesystem::current_path(previous);
        EXPECT_EQ(shell.Numbers().Stats().draws, c.draws) << c.name;
        EXPECT_EQ(shell.Numbers().Table().Source()->RowCount(), 45) << c.name;
        EXPECT_EQ(front.viewsChanged, c.draws > 0 ? 1 : 0) << c.name;
        // 11, 25 and 38 came up in both draws.
        EXPECT_EQ(shell.Numbers().Table().Source()->Cell(10, int(NumberColumn::Drawn)),
                  c.draws > 0 ? "2" : "0")
            << c.name;
    }
}

// One "Show" fills the report, the Bets view and the summary's actual return from the same run.
TEST(Views, OneShowFillsTheBetsWithTheReportsTotals) {
    Started started;
    const std::vector<std::string> before = started.shell->Numbers().Summary();
    started.Open("bets.txt", kBets);
    started.front.viewsChanged = 0;
    started.shell->Show();
    EXPECT_EQ(started.front.shown, started.DirectReport());
    EXPECT_EQ(started.front.viewsChanged, 1);

    const TableSource& rows = *started.shell->Bets().Source();
    ASSERT_EQ(rows.RowCount(), 2);
    EXPECT_TRUE(rows.CanExport());
    EXPECT_EQ(rows.Cell(0, int(BetColumn::Numbers)), "3 11 17 25 38 44");
    const auto* table = dynamic_cast<const BetsTable*>(&rows);
    ASSERT_NE(table, nullptr);
    const BetTotals direct = Total(CheckBets(started.model));
    EXPECT_EQ(table->Sums().bets, direct.bets);
    EXPECT_EQ(table->Sums().cost, direct.cost);
    EXPECT_EQ(table->Sums().winnings, direct.winnings);
    EXPECT_EQ(table->Sums().draws, direct.draws);
    // The summary now sets the bets' own return beside the game's.
    EXPECT_NE(started.shell->Numbers().Summary(), before);
}

// A Stop leaves every view as it was; an error after the report began leaves a report cut short
// and no accounts beside it, as those of the run before are not that report's.
TEST(Views, AStopKeepsTheBetsAndAnErrorEmptiesThem) {
    struct Case {
        const char* name;
        bool stop;
        std::int32_t rowsAfter;
        bool summaryKept;
    };
    const Case cases[] = {{"stopped", true, 2, true}, {"an error", false, 0, false}};
    for (const Case& c : cases) {
        int runs = 0;
        ShellSettings settings;
        settings.busyAfter = 0ms;
        settings.runCheckWithBets = [&](Model& model, bool shablon, ReportSink& sink,
                                        std::vector<BetResult>& bets, std::string_view separator) {
            if (++runs == 1)
                return RunCheck(model, shablon, sink, bets, separator);
            sink.Clear();
            sink.Print("1: 4");
            if (!c.stop)
                throw std::runtime_error("I/O error 5");
            for (;;) {
                sink.PrintBlock("1: 4\n");
                std::this_thread::sleep_for(1ms);
            }
        };
        Started started(kHistory, settings);
        started.Open("bets.txt", kBets);
        started.shell->Show();
        ASSERT_EQ(started.shell->Bets().Source()->RowCount(), 2) << c.name;
        const std::vector<std::string> summary = started.shell->Numbers().Summary();
        started.front.whileBusy = [&](const std::function<void()>& stop) {
            if (c.stop)
                stop();
        };
        started.shell->Show();
        EXPECT_EQ(runs, 2) << c.name;
        EXPECT_EQ(started.shell->Bets().Source()->RowCount(), c.rowsAfter) << c.name;
        EXPECT_EQ(started.shell->Bets().Source()->CanExport(), c.rowsAfter > 0) << c.name;
        EXPECT_EQ(started.shell->Numbers().Summary() == summary, c.summaryKept) << c.name;
    }
}

// File > Export... writes the current view's rows as the command's CSV, in the bet list's order
// however the view is sorted, over a file that was there, off the window's thread; a failure
// speaks of the table, not of the report.
TEST(Export, WritesTheCurrentTablesCsvAsTheCommandDoes) {
    struct Case {
        MainView view;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {{MainView::Bets, {"--bets-csv", "bets.txt"}},
                          {MainView::Numbers, {"--numbers-csv"}}};
    Started started;
    started.Open("bets.txt", kBets);
    started.shell->Show();
    started.shell->Bets().SortBy(int(BetColumn::Numbers), true);
    ASSERT_EQ(started.shell->Bets().Order()[0], 1);
    for (const Case& c : cases) {
        const auto command = test::RunProgram(test::kReportBinary, c.arguments,
                                              started.folder.Path(), {"PATH=/usr/bin:/bin"});
        ASSERT_EQ(command.exitCode, 0) << command.err;
        started.shell->SelectView(c.view);
        const std::string saved = started.folder.Write("таблица.csv", std::string(5000, 'x'));
        started.front.savePicks = {saved};
        started.front.events.clear();
        const std::size_t waits = started.front.paintingWaits.size();
        started.shell->Export();
        EXPECT_EQ(started.front.saveTitle, "Export the table");
        EXPECT_EQ(test::ReadWhole(PathFromUtf8(saved)), command.out) << c.arguments[0];
        EXPECT_TRUE(started.front.events.empty()) << started.front.events[0];
        EXPECT_EQ(started.front.paintingWaits.size(), waits + 1) << c.arguments[0];
    }

    const std::string missing = Utf8OfPath(started.folder.Path() / "missing" / "t.csv");
    started.front.savePicks = {missing};
    started.shell->Export();
    ASSERT_EQ(started.front.events.size(), 1u);
    EXPECT_TRUE(
        started.front.events[0].starts_with("error Kolomir v1.1.0.0: The table was not exported"))
        << started.front.events[0];
    EXPECT_NE(started.front.events[0].find(missing), std::string::npos) << started.front.events[0];
}

std::string_view ViewName(MainView view) {
    return ViewDesign(view).caption.Text();
}

// Export is there only for a table view with rows; the menu item follows the view and the runs.
TEST(Export, OnlyForATableViewWithRows) {
    struct Case {
        const char* name;
        bool show;     ///< a Show has run
        bool withBets; ///< and given bets
        MainView view;
        bool enabled;
    };
    const Case cases[] = {
        {"start, report", false, false, MainView::Report, false},
        {"start, bets", false, false, MainView::Bets, false},
        {"start, numbers", false, false, MainView::Numbers, true},
        {"shown, report", true, true, MainView::Report, false},
        {"shown, bets", true, true, MainView::Bets, true},
        {"shown, numbers", true, true, MainView::Numbers, true},
        {"no accounts, bets", true, false, MainView::Bets, false},
    };
    for (const Case& c : cases) {
        ShellSettings settings;
        if (!c.withBets)
            settings.runCheckWithBets = [](Model&, bool, ReportSink& sink, std::vector<BetResult>&,
                                           std::string_view) { sink.Clear(); };
        Started started(kHistory, settings);
        EXPECT_FALSE(started.front.commands[MenuCommand::Export]) << c.name;
        if (c.show) {
            started.Open("bets.txt", kBets);
            started.shell->Show();
        }
        // The keys reach the view as the tabs do.
        while (started.shell->CurrentView() != c.view)
            started.shell->CycleView(true);
        EXPECT_EQ(started.front.commands[MenuCommand::Export], c.enabled) << c.name;
        EXPECT_EQ(started.shell->ExportEnabled(), c.enabled) << c.name;
        // A disabled item that is reached anyway (its shortcut in a menu being rebuilt) does
        // nothing.
        started.shell->Export();
        EXPECT_EQ(started.front.savesAsked, c.enabled ? 1 : 0) << c.name << " " << ViewName(c.view);
    }
}

/// A run whose report tells the draws it was given.
void DrawsRun(Model& model, bool, ReportSink& sink, std::string_view) {
    sink.Clear();
    sink.Print("draws " + std::to_string(model.DrawCount) + ", cursor " +
               std::to_string(model.DrawCursor));
}

/// The player at Add draw...: the first `confirms` times the dialog comes he types `draw` and
/// the numbers and chooses "Add"; then he cancels. `proposed` gets what the dialog proposed.
std::function<bool(AddDrawModel&)> Typing(std::string draw, std::vector<std::string> numbers,
                                          int confirms = 1, std::string* proposed = nullptr) {
    auto left = std::make_shared<int>(confirms);
    return [=](AddDrawModel& model) {
        if (proposed)
            *proposed = model.DrawNumberText();
        if ((*left)-- <= 0)
            return false;
        model.SetDrawNumberText(draw);
        for (std::size_t i = 0; i < 6; ++i)
            model.SetNumberText(i, numbers[i]);
        return true;
    };
}

TEST(AddDraw, AddsTheDrawReadsTheHistoryAgainAndRemakesTheReport) {
    Started started(kHistory, {kBusyAfter, DrawsRun, {}});
    started.shell->Show();
    EXPECT_EQ(started.front.shown, "draws 2, cursor 3\n");
    std::string proposed;
    started.front.editDraw = Typing("3", {"7", "1", "45", "20", "13", "9"}, 1, &proposed);
    started.shell->AddDraw();
    EXPECT_EQ(proposed, "3");
    EXPECT_EQ(test::ReadWhole(started.folder.Path() / "6x45.txt"), kHistory + "3 7 1 45 20 13 9\n");
    EXPECT_EQ(test::ReadWhole(started.folder.Path() / "6x45.txt.bak"), kHistory);
    EXPECT_EQ(started.model.DrawCount, 3);
    EXPECT_EQ(started.model.DrawCursor, 4);
    EXPECT_EQ(started.front.shown, "draws 3, cursor 4\n");
    // The Numbers view counts the new draw too.
    EXPECT_EQ(started.shell->Numbers().Stats().draws, 3);
    EXPECT_EQ(started.shell->Numbers().Table().Source()->Cell(44, int(NumberColumn::Drawn)), "2");
    EXPECT_EQ(started.front.drawDialogs, 1);
    EXPECT_TRUE(started.front.questions.empty());
    EXPECT_EQ(std::count_if(started.front.events.begin(), started.front.events.end(),
                            [](const std::string& e) { return e.starts_with("error"); }),
              0);
}

TEST(AddDraw, AsksFirstAndGoesBackToTheDialogOnNo) {
    struct Case {
        const char* name;
        std::string draw;
        std::vector<std::string> numbers;
        int confirms;
        bool answerYes;
        int dialogs;
        std::size_t questions;
        std::string added; ///< the line added; empty: the history stays as it was
    };
    const std::vector<std::string> some = {"1", "2", "3", "4", "5", "6"};
    const Case cases[] = {
        {"cancelled", "3", some, 0, true, 1, 0, ""},
        {"a gap, no, then cancelled", "5", some, 1, false, 2, 1, ""},
        {"a gap, yes", "5", some, 1, true, 1, 1, "5 1 2 3 4 5 6\n"},
        {"held with other numbers, yes", "2", some, 1, true, 1, 1, "2 1 2 3 4 5 6\n"},
        // "Add" is not enabled: a front end that passed it on anyway adds nothing.
        {"held with the same numbers", "2", {"45", "38", "25", "11", "2", "1"}, 1, true, 2, 0, ""},
        {"not a draw of the game", "3", {"1", "2", "3", "4", "5", "46"}, 1, true, 2, 0, ""},
    };
    for (const Case& c : cases) {
        Started started;
        started.front.answerYes = c.answerYes;
        started.front.editDraw = Typing(c.draw, c.numbers, c.confirms);
        started.shell->AddDraw();
        EXPECT_EQ(started.front.drawDialogs, c.dialogs) << c.name;
        EXPECT_EQ(started.front.questions.size(), c.questions) << c.name;
        EXPECT_EQ(test::ReadWhole(started.folder.Path() / "6x45.txt"), kHistory + c.added)
            << c.name;
        EXPECT_EQ(std::filesystem::exists(started.folder.Path() / "6x45.txt.bak"), !c.added.empty())
            << c.name;
        if (c.questions > 0) {
            EXPECT_TRUE(started.front.questions[0].ends_with("\n\nAdd it all the same?"))
                << started.front.questions[0];
        }
    }
}

// The draw is judged again against the history as it is now: here another program added it with
// other numbers, which the player never saw.
TEST(AddDraw, AHistoryChangedMeanwhileStaysAsItIsAndTheBoxNamesIt) {
    Started started;
    const std::string changed = kHistory + "3 1 2 3 4 5 6\n";
    auto type = Typing("3", {"7", "8", "9", "10", "11", "12"});
    started.front.editDraw = [&](AddDrawModel& draw) {
        // Another program writes the history while the dialog is open.
        started.folder.Write("6x45.txt", changed);
        return type(draw);
    };
    started.shell->AddDraw();
    EXPECT_EQ(test::ReadWhole(started.folder.Path() / "6x45.txt"), changed);
    EXPECT_FALSE(std::filesystem::exists(started.folder.Path() / "6x45.txt.bak"));
    EXPECT_EQ(started.model.DrawCount, 2);
    ASSERT_EQ(started.front.events.size(), 1u);
    const std::string& box = started.front.events[0];
    EXPECT_TRUE(box.starts_with("error Kolomir v1.1.0.0: The history was not changed: Draw 3 is "
                                "already in the history with other numbers: 1 2 3 4 5 6 (line 3)."))
        << box;
    EXPECT_NE(box.find("\n" + Utf8OfPath(started.folder.Path() / "6x45.txt")), std::string::npos)
        << box;
}

#ifndef _WIN32
// A write of the history in place (it has another name) that a crash cut short, with its
// journal left: the window starts with the history as it was before that write, and says so.
TEST(FormCreate, PutsBackAHistoryACrashLeftHalfWrittenAndSaysSo) {
    test::TempDir folder;
    const std::string path = folder.Write("6x45.txt", kHistory);
    std::filesystem::create_hard_link(folder.Path() / "6x45.txt", folder.Path() / "other.txt");
    {
        // The disk fails for good once the new bytes are going in, so even putting the old ones
        // back fails, as a crash there would leave it.
        bool writing = false;
        ReplaceCalls calls;
        calls.fault = [&](ReplaceStep step) -> unsigned long {
            writing = writing || step == ReplaceStep::Write;
            return writing && step != ReplaceStep::Write ? EIO : 0;
        };
        ReplacingFile file(path, {}, calls);
        file.Write("9 1 2 3 4 5 6\n");
        EXPECT_THROW(file.Commit(), ReplaceError);
    }
    ASSERT_NE(test::ReadWhole(folder.Path() / "6x45.txt"), kHistory);

    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    Model model;
    RecordingFront front;
    WindowShell shell(model, front);
    shell.FormCreate(FileVersion{1, 1, 0, 0});
    std::filesystem::current_path(previous);

    EXPECT_EQ(test::ReadWhole(folder.Path() / "6x45.txt"), kHistory);
    EXPECT_EQ(model.DrawCount, 2);
    EXPECT_NE(std::find(front.events.begin(), front.events.end(),
                        "warning Kolomir v1.1.0.0: " + std::string(Tr(TextId::FileRestored)) +
                            "\n" + Utf8OfPath(folder.Path() / "6x45.txt")),
              front.events.end())
        << ::testing::PrintToString(front.events);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".6x45.txt.kolomir-journal"));
}
#endif

TEST(AddDraw, WithoutAHistoryOffersToMakeOneToFill) {
    Started started("");
    ASSERT_EQ(started.front.questions.size(), 1u); // at start, answered no
    const std::filesystem::path history = started.folder.Path() / "6x45.txt";

    started.shell->AddDraw(); // no again
    EXPECT_EQ(started.front.questions.size(), 2u);
    EXPECT_TRUE(started.front.questions[1].ends_with("Make it?")) << started.front.questions[1];
    EXPECT_EQ(started.front.drawDialogs, 0);
    EXPECT_FALSE(std::filesystem::exists(history));

    std::string proposed;
    started.front.answerYes = true;
    started.front.editDraw = Typing("1", {"5", "15", "25", "35", "45", "1"}, 1, &proposed);
    started.shell->AddDraw();
    EXPECT_EQ(proposed, "1");
    // A new history takes the system's line end.
    EXPECT_EQ(test::ReadWhole(history),
              kSystemLineEnd == LineEnd::CrLf ? "1 5 15 25 35 45 1\r\n" : "1 5 15 25 35 45 1\n");
    EXPECT_EQ(started.model.DrawCount, 1);
    EXPECT_TRUE(started.front.events.empty()) << started.front.events[0];
}

TEST(AddDraw, AHistoryThatAppearsBeforeTheYesIsNeverEmptied) {
    Started started("");
    started.front.answerYes = true;
    started.front.whileAsking = [&] { started.folder.Write("6x45.txt", kHistory); };
    started.shell->AddDraw();
    EXPECT_EQ(test::ReadWhole(started.folder.Path() / "6x45.txt"), kHistory);
    EXPECT_EQ(started.front.drawDialogs, 0);
    ASSERT_EQ(started.front.events.size(), 1u);
    EXPECT_TRUE(started.front.events[0].starts_with("error Kolomir v1.1.0.0: "))
        << started.front.events[0];
    EXPECT_TRUE(
        started.front.events[0].ends_with("\n" + Utf8OfPath(started.folder.Path() / "6x45.txt")))
        << started.front.events[0];
}

// A history no draw can go into is refused before the player types one: one the reader takes
// as one line, or a pipe, whose reading would wait for a writer for ever.
TEST(AddDraw, AHistoryNoDrawCanGoIntoIsRefusedBeforeEitherDialog) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string box;
    } cases[] = {
        {"CrAlone",
         [](const std::filesystem::path& history) {
             std::ofstream(history, std::ios::binary) << "1 5 12 18 33 40 41\r2 3 7 19 22 31 45\r";
         },
         "The history's lines end in CR alone, which Kolomir reads as one single line: save it "
         "with LF or CR LF line ends first.\n"},
#ifndef _WIN32
        {"Pipe",
         [](const std::filesystem::path& history) {
             std::filesystem::remove(history);
             ASSERT_EQ(::mkfifo(history.c_str(), 0600), 0);
         },
         "Not a file but a pipe, a device or a socket.\n"},
#endif
    };
    for (const auto& c : cases) {
        for (const bool paste : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (paste ? ", Paste draws" : ", Add draw"));
            Started started;
            const std::filesystem::path history = started.folder.Path() / "6x45.txt";
            c.make(history);
            if (paste)
                started.shell->PasteDraws();
            else
                started.shell->AddDraw();
            EXPECT_EQ(started.front.drawDialogs + started.front.pasteDialogs, 0);
            ASSERT_EQ(started.front.events.size(), 1u);
            EXPECT_EQ(started.front.events[0],
                      "error Kolomir v1.1.0.0: " + c.box + Utf8OfPath(history));
        }
    }
}

TEST(PasteDraws, AddsTheTickedDrawsByNumberAndRemakesTheReport) {
    Started started(kHistory, {kBusyAfter, DrawsRun, {}});
    started.shell->Show();
    const auto paste = [](PasteDrawsModel& model) {
        model.SetText("5 1 2 3 4 5 6\n3 7 8 9 10 11 12\n4 1 2 3 4 5 7\n2 1 2 3 4 5 6\n");
        model.Choose(2, false); // draw 4
        return true;
    };
    started.front.reviewPaste = [](PasteDrawsModel&) { return false; };
    started.shell->PasteDraws();
    EXPECT_EQ(test::ReadWhole(started.folder.Path() / "6x45.txt"), kHistory);

    started.front.reviewPaste = paste;
    started.shell->PasteDraws();
    EXPECT_EQ(test::ReadWhole(started.folder.Path() / "6x45.txt"),
              kHistory + "3 7 8 9 10 11 12\n5 1 2 3 4 5 6\n");
    EXPECT_EQ(started.front.pasteDialogs, 2);
    EXPECT_EQ(started.model.DrawCount, 4);
    EXPECT_EQ(started.front.shown, "draws 4, cursor 5\n");
}

// The menu's one dispatch: each item does its own thing, and the front end is asked only for
// what takes its toolkit (a dialog, the About box, the browser, closing). A job under way
// drops the commands that would start another, while Exit stops it and closes after.
TEST(Do, EachMenuItemAsksTheFrontForItsOwnThing) {
    struct Case {
        const char* name;
        MenuCommand command;
        bool shown;    ///< a Show has made a report first
        MainView view; ///< the view on show
        bool busy;     ///< picked while a run goes on
        std::vector<std::string> asked;
    };
    const std::string forum = std::string("open ") + Url_Forum;
    const std::string open = "open dialog " + std::string(kOpenBetList.title.Text());
    const std::string save = "save dialog " + std::string(kSaveReport.title.Text());
    const std::string exportTo = "save dialog " + std::string(kExportTable.title.Text());
    const Case cases[] = {
        {"open", MenuCommand::Open, false, MainView::Report, false, {open}},
        {"save before a report", MenuCommand::SaveReport, false, MainView::Report, false, {}},
        {"save", MenuCommand::SaveReport, true, MainView::Report, false, {save}},
        {"export of the report", MenuCommand::Export, true, MainView::Report, false, {}},
        {"export of the bets", MenuCommand::Export, true, MainView::Bets, false, {exportTo}},
        {"exit", MenuCommand::Exit, false, MainView::Report, false, {"close"}},
        {"forum", MenuCommand::Forum, false, MainView::Report, false, {forum}},
        {"about", MenuCommand::About, false, MainView::Report, false, {"about"}},
        {"add draw", MenuCommand::AddDraw, false, MainView::Report, false, {"add draw dialog"}},
        {"paste draws",
         MenuCommand::PasteDraws,
         false,
         MainView::Report,
         false,
         {"paste draws dialog"}},
        {"none", MenuCommand::None, false, MainView::Report, false, {}},
        // The banner's number, which reaches the dispatch on Windows.
        {"no command", MenuCommand(104), false, MainView::Report, false, {}},
        {"open during a run", MenuCommand::Open, false, MainView::Report, true, {}},
        {"add draw during a run", MenuCommand::AddDraw, false, MainView::Report, true, {}},
        {"exit during a run", MenuCommand::Exit, false, MainView::Report, true, {"close"}},
    };
    for (const Case& c : cases) {
        std::atomic<int> starts = 0;
        ShellSettings settings;
        if (c.busy)
            settings = {std::chrono::milliseconds(0), EndlessRun(starts), {}};
        Started started(kHistory, settings);
        if (c.shown) {
            started.Open("bets.txt", kBets);
            started.shell->Show();
        }
        started.shell->SelectView(c.view);
        started.front.events.clear();
        started.front.dialogTitle.clear();
        if (c.busy) {
            started.front.whileBusy = [&](const std::function<void()>& stop) {
                started.shell->Do(c.command);
                // Exit has stopped the run itself; anything else leaves it to the player.
                if (c.command != MenuCommand::Exit)
                    stop();
            };
            started.shell->Show();
        } else {
            started.shell->Do(c.command);
        }

        std::vector<std::string> asked = started.front.events;
        if (!started.front.dialogTitle.empty())
            asked.push_back("open dialog " + started.front.dialogTitle);
        if (started.front.savesAsked > 0)
            asked.push_back("save dialog " + started.front.saveTitle);
        if (started.front.drawDialogs > 0)
            asked.push_back("add draw dialog");
        if (started.front.pasteDialogs > 0)
            asked.push_back("paste draws dialog");
        EXPECT_EQ(asked, c.asked) << c.name;
    }
}

TEST(Do, TheBannerOpensItsAddress) {
    Started started;
    started.shell->BannerClick();
    EXPECT_EQ(started.front.events, std::vector<std::string>{std::string("open ") + Url_Banner});
}

} // namespace
} // namespace kolomir
