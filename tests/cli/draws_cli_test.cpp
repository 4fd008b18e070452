// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kolomir-draws as a script meets it: what it prints, how it ends, and the history afterwards.

#include "cli/run_program.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace kolomir {
namespace {

namespace fs = std::filesystem;

// CR LF and no final line end: a file as Notepad leaves it.
const std::string kHistory = "1 5 12 18 33 40 41\r\n2 3 7 19 22 31 45";
const std::string kWithThird = kHistory + "\r\n3 1 2 3 4 44 45\r\n";

const std::string kPaste = "Тираж\tДата\tЧисла\r\n"
                           "3\t14.12.2026\t1 2 3 4 44 45\r\n"
                           "2026-12-17 4 6 7 8 9 10 11\r\n"
                           "2 3 7 19 22 31 45 18/12/2026\r\n";
// The rows go in without their dates and with the history's CR LF. Draw 2 is not repeated, because
// kHistory already holds it.
const std::string kAfterPaste = kHistory + "\r\n3 1 2 3 4 44 45\r\n4 6 7 8 9 10 11\r\n";

// Lines ended by CR alone, as old Mac editors wrote them.
const std::string kCrAlone = "1 5 12 18 33 40 41\r2 3 7 19 22 31 45\r";

// What a history without a line end gets.
#ifdef _WIN32
const std::string kSystemEnd = "\r\n";
#else
const std::string kSystemEnd = "\n";
#endif

// One row of the table below, filled by position: a case that sets `lang` must also spell out
// `after` and `noHistory` before it. `out` and `err` are searched for as substrings, so "" puts no
// condition on that stream.
struct DrawsCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::string history; ///< the file before; "" with noHistory: none
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;                                 ///< a part of standard output
    std::string err;                                 ///< a part of standard error
    // A value here also says that the run must leave a backup, and no value that it must leave
    // none.
    std::optional<std::string> after = std::nullopt; ///< the file afterwards; none: as before
    // Also demands that the run does not create the file.
    bool noHistory = false;
    const char* lang = "C.UTF-8";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DrawsCase. Without it a failure would show the raw bytes of the struct instead of the case's
// name.
void PrintTo(const DrawsCase& c, std::ostream* out) {
    *out << c.name;
}

class KolomirDraws : public ::testing::TestWithParam<DrawsCase> {};

// Each case gets a fresh folder, one run of the command in it, and then checks in two stages: exit
// code and messages first, then what became of the history and its backup.
TEST_P(KolomirDraws, Behaves) {
    const DrawsCase& c = GetParam();
#ifdef _WIN32
    // The skip comes before anything is written or started, so on Windows the cases with a Russian
    // LANG count as skipped, not as passed.
    if (std::string(c.lang) != "C.UTF-8")
        GTEST_SKIP() << "Windows takes the language from its own settings, not from LANG";
#endif
    test::TempDir folder;
    // The file has the name the command looks for when no --history is given, which is how nearly
    // all the cases run it. An empty `history` without noHistory still makes a file, of zero
    // length.
    if (!c.noHistory)
        folder.Write("6x45.txt", c.history);
    // Written for every case, whether it imports or not, so the import cases can name it by its
    // bare name.
    folder.Write("paste.txt", kPaste);
    // LANG is what turns the expected messages from English to Russian: the same refusal of 46 is
    // looked for as "The number 46 is outside 1..45." under C.UTF-8 and as "Число 46 вне 1..45."
    // under ru_RU.UTF-8.
    const test::ProgramRun run =
        test::RunProgram(test::kDrawsBinary, c.arguments, folder.Path(),
                         {"PATH=/usr/bin:/bin", std::string("LANG=") + c.lang});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    // Searching for "" gives position 0, not npos, so a case with an empty expectation passes here
    // whatever was printed.
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    const fs::path history = folder.Path() / "6x45.txt";
    // With no history to begin with there is nothing to compare, so the case ends here, before the
    // reads below.
    if (c.noHistory) {
        EXPECT_FALSE(fs::exists(history));
        return;
    }
    // Line ends count in this comparison: adding a draw with LF to a CR LF history would fail
    // here.
    EXPECT_EQ(test::ReadWhole(history), c.after.value_or(c.history));
    // The old file beside the new one, only when the history was written.
    const fs::path backup = folder.Path() / "6x45.txt.bak";
    // Checked in both directions: a refused add, a preview or a check must leave no backup, and a
    // run that wrote must leave one. A case that sets `after` to the very text of `history` would
    // therefore still demand a backup.
    EXPECT_EQ(fs::exists(backup), c.after.has_value());
    if (c.after) {
        // The backup must hold the complete text from before the run.
        EXPECT_EQ(test::ReadWhole(backup), c.history);
    }
}

// The exit codes fall into three groups: 0 when the command did what was asked, 1 when it refused
// or found something wrong, 2 when the command line itself was malformed. In the conflict case,
// substr(0, size() - 4) cuts "45\r\n" off kWithThird, so its draw 3 ends in 43 and clashes with
// the paste. Draw 4 still goes in, which is why that case expects exit code 1 and a changed file
// together.
INSTANTIATE_TEST_SUITE_P(
    Cases, KolomirDraws,
    ::testing::Values(
        DrawsCase{"AddsTheNextDrawInTheFilesLineEnds",
                  kHistory,
                  {"add", "3", "1", "2", "3", "4", "44", "45"},
                  0,
                  "Added: 3 1 2 3 4 44 45\n",
                  "",
                  kWithThird},
        DrawsCase{"LeavesADrawHeldWithTheSameNumbers",
                  kWithThird,
                  {"add", "3", "45", "44", "4", "3", "2", "1"},
                  0,
                  "nothing to add",
                  ""},
        DrawsCase{"AsksFirstForADrawHeldWithOtherNumbers",
                  kWithThird,
                  {"add", "3", "1", "2", "3", "4", "44", "43"},
                  1,
                  "",
                  "--yes"},
        DrawsCase{"AsksFirstForADrawThatLeavesAGap",
                  kHistory,
                  {"add", "5", "1", "2", "3", "4", "44", "45"},
                  1,
                  "",
                  "Draw 5 is not the next one, 3"},
        DrawsCase{"AddsWhatItAskedAboutWithYes",
                  kHistory,
                  {"--yes", "add", "5", "1", "2", "3", "4", "44", "45"},
                  0,
                  "Added: 5 1 2 3 4 44 45",
                  "",
                  kHistory + "\r\n5 1 2 3 4 44 45\r\n"},
        DrawsCase{"RefusesANumberOutsideTheGameEvenWithYes",
                  kHistory,
                  {"--yes", "add", "3", "1", "2", "3", "4", "44", "46"},
                  1,
                  "",
                  "The number 46 is outside 1..45."},
        DrawsCase{"RefusesANumberGivenTwice",
                  kHistory,
                  {"add", "3", "1", "2", "3", "4", "4", "45"},
                  1,
                  "",
                  "given twice"},
        DrawsCase{"SpeaksRussian",
                  kHistory,
                  {"add", "3", "1", "2", "3", "4", "44", "46"},
                  1,
                  "",
                  "Число 46 вне 1..45.",
                  std::nullopt,
                  false,
                  "ru_RU.UTF-8"},
        DrawsCase{"NamesAMissingHistoryAndMakesNone",
                  "",
                  {"add", "1", "1", "2", "3", "4", "44", "45"},
                  1,
                  "",
                  "6x45.txt: File not found",
                  std::nullopt,
                  true},
        DrawsCase{"AddsToTheHistoryNamed",
                  "",
                  {"--history", "6x45.txt", "add", "1", "1", "2", "3", "4", "44", "45"},
                  0,
                  "Added",
                  "",
                  std::string("1 1 2 3 4 44 45") + kSystemEnd},
        DrawsCase{
            "PreviewsAPasteWithoutWriting",
            kHistory,
            {"import", "paste.txt"},
            0,
            "paste.txt:2: 3 1 2 3 4 44 45: new\n"
            "paste.txt:3: 4 6 7 8 9 10 11: new\n"
            "paste.txt:4: 2 3 7 19 22 31 45: already in the history: skipped\n"
            "    Draw 2 is already in the history with the same numbers (line 2): nothing to add.\n"
            "New: 2; already in the history: 1; not added: 0.\n"
            "Nothing written: give --yes",
            ""},
        DrawsCase{"AppliesAPasteWithYes",
                  kHistory,
                  {"--yes", "import", "paste.txt"},
                  0,
                  "Added: 4 6 7 8 9 10 11\nThe old file is kept as 6x45.txt.bak",
                  "",
                  kAfterPaste},
        DrawsCase{"AddsNothingOfAConflictAndSaysSo",
                  kWithThird.substr(0, kWithThird.size() - 4) + "43\r\n",
                  {"--yes", "import", "paste.txt"},
                  1,
                  "3 1 2 3 4 44 45: in the history with other numbers: not added",
                  "",
                  kWithThird.substr(0, kWithThird.size() - 4) + "43\r\n4 6 7 8 9 10 11\r\n"},
        DrawsCase{"ChecksAWellKeptHistory",
                  kWithThird,
                  {"check"},
                  0,
                  "6x45.txt: 3 draws, nothing wrong found.\n",
                  ""},
        DrawsCase{"NamesTheLineOfADate",
                  "1 5 12 18 33 40 41\n2 14.12.2026 1 2 3 4 5 6\n",
                  {"check"},
                  1,
                  "6x45.txt:2: The date 14.12.2026 stands among the numbers",
                  ""},
        // One line to the reader: lines of ours after it would leave its draws garbled.
        DrawsCase{"RefusesToAddToAHistoryWhoseLinesEndInCrAlone",
                  kCrAlone,
                  {"--yes", "add", "3", "1", "2", "3", "4", "44", "45"},
                  1,
                  "",
                  "kolomir-draws: The history's lines end in CR alone, which Kolomir reads as "
                  "one single line: save it with LF or CR LF line ends first.\n"},
        DrawsCase{"RefusesToImportIntoAHistoryWhoseLinesEndInCrAlone",
                  kCrAlone,
                  {"--yes", "import", "paste.txt"},
                  1,
                  "",
                  "The history was not changed: The history's lines end in CR alone"},
        DrawsCase{"SaysInRussianWhyLinesEndingInCrAloneTakeNoDraw",
                  kCrAlone,
                  {"add", "3", "1", "2", "3", "4", "44", "45"},
                  1,
                  "",
                  "Строки истории кончаются одним CR",
                  std::nullopt,
                  false,
                  "ru_RU.UTF-8"},
        DrawsCase{"RefusesAnUnknownCommand", kHistory, {"frob"}, 2, "", "Usage: kolomir-draws"},
        DrawsCase{"RefusesAWordForANumber",
                  kHistory,
                  {"add", "3", "1", "2", "3", "4", "x", "45"},
                  2,
                  "",
                  "'x' is not a number"},
        DrawsCase{"RefusesTooFewNumbers",
                  kHistory,
                  {"add", "3", "1", "2", "3", "4", "45"},
                  2,
                  "",
                  "add takes the draw number and six numbers"},
        DrawsCase{"RefusesYesForTheCheck", kHistory, {"--yes", "check"}, 2, "", "--yes"},
        DrawsCase{"HelpsOnStandardOutput", kHistory, {"--help"}, 0, "Exit status:", ""}),
    [](const auto& param) { return std::string(param.param.name); });

// Standard input is read twice, as a file is, and what it adds is what it showed; a folder is
// no source.
TEST(KolomirDrawsImport, TakesStandardInputAsAFileAndRefusesAFolder) {
    test::TempDir folder;
    folder.Write("6x45.txt", kHistory);
    // Write returns the path of the file it made; here that path serves as the source of standard
    // input.
    const std::string paste = folder.Write("paste.txt", kPaste);
    const std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
    // Without --yes this is a preview, so the second run below starts from the same history.
    const test::ProgramRun shown = test::RunProgram(test::kDrawsBinary, {"import", "-"},
                                                    folder.Path(), environment, {}, paste);
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("-:2: 3 1 2 3 4 44 45: new\n-:3: 4 6 7 8 9 10 11: new\n-:4: 2 3 7 "
                             "19 22 31 45: already in the history: skipped\n"),
              std::string::npos)
        << shown.out;
    EXPECT_EQ(test::ReadWhole(folder.Path() / "6x45.txt"), kHistory);

    // The same input again, now with --yes: the two rows shown as new must be the two that are
    // written.
    const test::ProgramRun added = test::RunProgram(test::kDrawsBinary, {"--yes", "import", "-"},
                                                    folder.Path(), environment, {}, paste);
    EXPECT_EQ(added.exitCode, 0) << added.err;
    EXPECT_EQ(test::ReadWhole(folder.Path() / "6x45.txt"), kAfterPaste);

    const test::ProgramRun refused =
        test::RunProgram(test::kDrawsBinary, {"import", "."}, folder.Path(), environment);
    EXPECT_EQ(refused.exitCode, 1);
    // The whole text is compared here, not a part of it, and the next line demands that nothing
    // went to standard output.
    EXPECT_EQ(refused.err, "kolomir-draws: .: this is a folder, not a file of results lines\n");
    EXPECT_EQ(refused.out, "");
}

// Each finding of the check on its own line, with the line number of the file.
TEST(KolomirDrawsCheck, ListsEveryFindingWithItsLine) {
    test::TempDir folder;
    folder.Write("6x45.txt", "1 5 12 18 33 40 41\n1 5 12 18 33 40 41\n3 14.12.2026 1 2 3 4\n"
                             "4 1 2 3\n5 1 2 3 4 5 50\n6 1 2 3 3 4 5\n");
    const test::ProgramRun run =
        test::RunProgram(test::kDrawsBinary, {"check"}, folder.Path(), {"LANG=C.UTF-8"});
    EXPECT_EQ(run.exitCode, 1);
    // Each finding is searched for separately, so their order is left open. The missing draw
    // carries the file name without a line number, since no line holds it.
    for (const char* finding :
         {"6x45.txt:2: Draw 1 again", "6x45.txt:3: The date 14.12.2026",
          "6x45.txt:4: The line holds 4 numbers", "6x45.txt:5: Draw 5 holds 50, outside 1..45.",
          "6x45.txt:6: Draw 6 holds 3 twice.", "6x45.txt: Draw 2 is missing."})
        EXPECT_NE(run.out.find(finding), std::string::npos) << finding << "\n" << run.out;
}

// The one line the reader makes of lines ended by CR alone explains what else the check finds
// in it, so it comes first.
TEST(KolomirDrawsCheck, SaysFirstThatLinesEndingInCrAloneAreOneLine) {
    test::TempDir folder;
    folder.Write("6x45.txt", kCrAlone);
    const test::ProgramRun run =
        test::RunProgram(test::kDrawsBinary, {"check"}, folder.Path(), {"LANG=C.UTF-8"});
    EXPECT_EQ(run.exitCode, 1);
    // Comparing the whole output fixes the order of the findings. 412 comes from the CR between
    // "41" and "2": with it dropped, the end of the first draw and the start of the second run
    // together into one number. The result is one draw and two problems.
    EXPECT_EQ(run.out, "6x45.txt:1: The history's lines end in CR alone, which Kolomir reads as "
                       "one single line: save it with LF or CR LF line ends first.\n"
                       "6x45.txt:1: Draw 1 holds 412, outside 1..45.\n"
                       "6x45.txt: 1 draws, problems found: 2.\n");
}

// Scripts adding draws to one history at once, as a window and a cron job may: every draw that
// a run says it added is in the file, and the runs that added none say why.
TEST(KolomirDrawsTogether, EveryDrawSaidAddedIsInTheFile) {
    constexpr int kRuns = 6;
    test::TempDir folder;
    std::string history;
    // The last number runs from 6 to 44, so it stays within 1..45 and cannot repeat one of 1 to 5.
    // Draw 39 gives 0 + 6 = 6, and draw 100 gives 22 + 6 = 28.
    for (int draw = 1; draw <= 100; ++draw)
        history += std::to_string(draw) + " 1 2 3 4 5 " + std::to_string(draw % 39 + 6) + "\n";
    folder.Write("6x45.txt", history);
    // Given its full size before any thread starts: each thread then writes to its own element, so
    // no lock is needed and nothing moves under them.
    std::vector<test::ProgramRun> runs(kRuns);
    std::vector<std::thread> started;
    const std::u8string utf8 = (folder.Path() / "6x45.txt").u8string();
    // In C++20 u8string() yields char8_t, which does not convert to std::string, so the bytes are
    // copied one by one.
    const std::string path(utf8.begin(), utf8.end());
    for (int run = 0; run < kRuns; ++run) {
        // A folder each, for what each run prints.
        const fs::path own = folder.Path() / ("run" + std::to_string(run));
        fs::create_directory(own);
        // `run` and `own` are captured by value because the loop changes or ends them while the
        // thread may still be starting. The rest is captured by reference and outlives the
        // threads, which are joined below. --yes is needed since the order is open: if draw 104
        // arrives before 101, it leaves a gap that the command would ask about.
        started.emplace_back([&, run, own] {
            runs[std::size_t(run)] =
                test::RunProgram(test::kDrawsBinary,
                                 {"--history", path, "--yes", "add", std::to_string(101 + run), "1",
                                  "2", "3", "4", "5", std::to_string(6 + run)},
                                 own, {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"});
        });
    }
    // The results and the file may be read only after every join; before that a run could still be
    // writing either.
    for (std::thread& run : started)
        run.join();
    const std::string after = test::ReadWhole(folder.Path() / "6x45.txt");
    for (int run = 0; run < kRuns; ++run) {
        const test::ProgramRun& ran = runs[std::size_t(run)];
        const std::string line =
            std::to_string(101 + run) + " 1 2 3 4 5 " + std::to_string(6 + run);
        // How many runs get through depends on timing, so the test fixes no number. It demands
        // that each run's own account agrees with its exit code and with the file.
        if (ran.out.find("Added: " + line) != std::string::npos) {
            EXPECT_EQ(ran.exitCode, 0);
            // The line ends on both sides make this a match of a whole line, for example "\n101 1
            // 2 3 4 5 6\n" for the first run.
            EXPECT_NE(after.find("\n" + line + "\n"), std::string::npos) << line << "\n" << after;
        } else {
            EXPECT_NE(ran.exitCode, 0) << ran.out;
            EXPECT_FALSE(ran.err.empty()) << ran.out;
        }
    }
    // The hundred draws from before must still open the file unchanged, whichever runs wrote to
    // it.
    EXPECT_TRUE(after.starts_with(history));
}

} // namespace
} // namespace kolomir
