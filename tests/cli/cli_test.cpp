// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kolomir-report through its real binary: arguments, files, locale, exit codes and output bytes.

#include "report/kernel.h"
#include "run_program.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kolomir {
namespace {

// Runs the kolomir-report binary as a child process and compares its exit code, standard output
// and standard error with expected bytes. ReportCommand sets up a fresh folder with the worked
// example's files and runs the binary inside it, with an environment the test chooses. Tables of
// cases cover arguments, counting settings and locales. Other tests set one run against another:
// the kernels and thread counts against the literal kernel, a long history against a short one,
// and a slow pipe against a plain file.
const std::string kData = std::string(test::kTestData) + "/cli/";
// The cases for a wrong command line expect this text right after the message, so a change to the
// program's usage has to be made here too. A refused environment variable also exits with 2 but
// prints its message without the usage.
const std::string kUsage = "Usage: kolomir-report [--shablon] [--history FILE] BETS_FILE\n"
                           "       kolomir-report [--history FILE] --bets-csv BETS_FILE\n"
                           "       kolomir-report [--history FILE] --numbers-csv | --pairs-csv\n"
                           "       kolomir-report [--history FILE] --summary [BETS_FILE]\n";
const std::string kVersion =
    "kolomir-report 1.1.0.0\n"
    "Copyright (C) 2026 The Kolomir developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// No locale variables unless a case sets them: the report must not depend on the test runner's.
const std::vector<std::string> kPlainEnvironment = {"PATH=/usr/bin:/bin"};

class ReportCommand {
public:
    // The same history lies under two names: 6x45.txt is what the command reads when --history is
    // not given, and history.txt is for the cases that name one.
    ReportCommand() {
        Copy("worked_history.txt", "6x45.txt");
        Copy("worked_history.txt", "history.txt");
        Copy("worked_bets.txt", "bets.txt");
    }
    void Copy(const std::string& fixture, const std::string& name) const {
        dir_.Write(name, test::ReadWhole(kData + fixture));
    }
    void Write(const std::string& name, const std::string& bytes) const { dir_.Write(name, bytes); }
    // The binary runs in the folder, so bare file names in the arguments find the files there, and
    // messages repeat them as given: "none.txt: File not found". A non-empty outPath names the
    // file that receives standard output.
    test::ProgramRun Run(const std::vector<std::string>& arguments,
                         std::vector<std::string> environment = kPlainEnvironment,
                         const std::string& outPath = {}) const {
        return test::RunProgram(test::kReportBinary, arguments, dir_.Path(), environment, outPath);
    }
    const std::filesystem::path& Folder() const { return dir_.Path(); }

private:
    test::TempDir dir_;
};

// One run of the command: what it is given and what must come back. Both output streams are
// compared whole, so a case with an empty err also demands that no warning was printed.
struct CliCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string out; // exact; "@file" names a fixture in tests/data/cli
    std::string err; // exact
    std::map<std::string, std::string> files = {}; // written into the working folder first
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the bytes of the struct.
void PrintTo(const CliCase& c, std::ostream* out) {
    *out << c.name;
}

class KolomirReport : public ::testing::TestWithParam<CliCase> {};

TEST_P(KolomirReport, Behaves) {
    const CliCase& c = GetParam();
    ReportCommand command;
    // Written after the constructor's copies, so a case that lists bets.txt or 6x45.txt replaces
    // the worked example's file of that name.
    for (const auto& [name, bytes] : c.files)
        command.Write(name, bytes);
    const test::ProgramRun run = command.Run(c.arguments);
    // These are EXPECT checks, so a wrong exit code still lets the error text and the output be
    // reported, which usually tell why.
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
    if (c.out.starts_with("@"))
        EXPECT_EQ(run.out, test::ReadWhole(kData + c.out.substr(1)));
    else
        EXPECT_EQ(run.out, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, KolomirReport,
    ::testing::Values(
        CliCase{
            "WorkedExample", {"--history", "history.txt", "bets.txt"}, 0, "@worked_report.txt", ""},
        CliCase{"WorkedExampleWithBands",
                {"--shablon", "--history", "history.txt", "bets.txt"},
                0,
                "@worked_report_shablon.txt",
                ""},
        CliCase{"HistoryFromTheWorkingFolder", {"bets.txt"}, 0, "@worked_report.txt", ""},
        CliCase{"OptionsAfterTheBetList",
                {"bets.txt", "--history=history.txt", "--shablon"},
                0,
                "@worked_report_shablon.txt",
                ""},
        CliCase{"BetListNamedLikeAnOption",
                {"--", "-bets.txt"},
                0,
                "@worked_report.txt",
                "",
                {{"-bets.txt", "3 11 17 25 38 44\n1 2 5 6 7 9\n"}}},
        CliCase{"SkippedLinesWarnAndTheReportFollows",
                {"bets.txt"},
                0,
                "@worked_report.txt",
                "kolomir-report: warning: 1 line of \"bets.txt\" could not be stored and was "
                "skipped:\nno number other than 0 from the fifth number on: line 2\n",
                {{"bets.txt", "3 11 17 25 38 44\n1 2 3 4 0 0\n1 2 5 6 7 9\n"}}},
        CliCase{"FoldersAndNamesInCyrillic",
                {"--history", "История/6x45.txt", "Ставки игрока/мои ставки.txt"},
                0,
                "@worked_report.txt",
                "",
                {{"История/6x45.txt", "1 3 11 25 29 38 40\n2 1 2 11 25 38 45\n"},
                 {"Ставки игрока/мои ставки.txt", "3 11 17 25 38 44\n1 2 5 6 7 9\n"}}},
        CliCase{"WarningNamesACyrillicFile",
                {"ставки.txt"},
                0,
                "@worked_report.txt",
                "kolomir-report: warning: 1 line of \"ставки.txt\" could not be stored and was "
                "skipped:\nno number other than 0 from the fifth number on: line 2\n",
                {{"ставки.txt", "3 11 17 25 38 44\n1 2 3 4 0 0\n1 2 5 6 7 9\n"}}},
        CliCase{"MissingHistory",
                {"--history", "none.txt", "bets.txt"},
                1,
                "",
                "kolomir-report: none.txt: File not found\n"},
        CliCase{
            "MissingBetList", {"none.txt"}, 1, "", "kolomir-report: none.txt: File not found\n"},
        CliCase{"NumberTooLargeInTheHistory",
                {"bets.txt"},
                1,
                "",
                "kolomir-report: 6x45.txt:2: '99999999999' is not a valid integer value\n",
                {{"6x45.txt", "1 1 2 3 4 5 6\r\n2 1 2 3 4 5 99999999999\r\n"}}},
        CliCase{"NumberTooLargeInTheBetList",
                {"bets.txt"},
                1,
                "",
                "kolomir-report: bets.txt:2: '99999999999' is not a valid integer value\n",
                {{"bets.txt", "3 11 17 25 38 44\n99999999999 1 2 3 4 5\n"}}},
        CliCase{"NoBetList", {"--shablon"}, 2, "", "kolomir-report: no bet list given\n" + kUsage},
        CliCase{"TwoBetLists",
                {"bets.txt", "history.txt"},
                2,
                "",
                "kolomir-report: only one bet list can be checked at a time\n" + kUsage},
        CliCase{"UnknownOption",
                {"--shablonn", "bets.txt"},
                2,
                "",
                "kolomir-report: unknown option '--shablonn'\n" + kUsage},
        CliCase{"HistoryWithoutAFile",
                {"bets.txt", "--history"},
                2,
                "",
                "kolomir-report: --history needs a file name\n" + kUsage},
        // An empty name is a slip in the command, not a missing file.
        CliCase{"HistoryWithAnEmptyName",
                {"--history=", "bets.txt"},
                2,
                "",
                "kolomir-report: --history needs a file name\n" + kUsage},
        CliCase{"HistoryWithAnEmptyArgument",
                {"--history", "", "bets.txt"},
                2,
                "",
                "kolomir-report: --history needs a file name\n" + kUsage},
        CliCase{"BetsCsv",
                {"--history", "history.txt", "--bets-csv", "bets.txt"},
                0,
                "@worked_bets.csv",
                ""},
        CliCase{"BetsCsvJoinedAndFromTheWorkingFolder",
                {"--bets-csv=bets.txt"},
                0,
                "@worked_bets.csv",
                ""},
        CliCase{"BetsCsvWarnsOfSkippedLinesAndKeepsTheirNumbers",
                {"--bets-csv", "bets.txt"},
                0,
                "position,line,numbers,tickets,cost,winnings,profit,return_percent,draws_2,"
                "draws_3,draws_4,draws_5,draws_6,best_matches,best_draw\r\n"
                "1,3,1 2 5 6 7 9,1,100,50,-50,50,1,0,0,0,0,2,2\r\n",
                "kolomir-report: warning: 1 line of \"bets.txt\" could not be stored and was "
                "skipped:\nno number other than 0 from the fifth number on: line 2\n",
                {{"bets.txt", "# mine\n1 2 3 4 0 0\n1 2 5 6 7 9\n"}}},
        CliCase{"Summary", {"--summary", "bets.txt"}, 0, "@worked_summary.txt", ""},
        CliCase{"TablesOfTheHistoryAloneNeedIt",
                {"--history", "none.txt", "--numbers-csv"},
                1,
                "",
                "kolomir-report: none.txt: File not found\n"},
        CliCase{"BetsCsvOfAMissingBetList",
                {"--bets-csv", "none.txt"},
                1,
                "",
                "kolomir-report: none.txt: File not found\n"},
        CliCase{"TwoTablesAtOnce",
                {"--numbers-csv", "--pairs-csv"},
                2,
                "",
                "kolomir-report: --numbers-csv and --pairs-csv cannot be written together: ask "
                "for one at a time\n" +
                    kUsage},
        CliCase{"BandsWithATable",
                {"--shablon", "--bets-csv", "bets.txt"},
                2,
                "",
                "kolomir-report: --shablon belongs to the report, not to --bets-csv\n" + kUsage},
        CliCase{"ABetListWithTheNumbers",
                {"--numbers-csv", "bets.txt"},
                2,
                "",
                "kolomir-report: --numbers-csv tells of the history alone: it takes no bet list\n" +
                    kUsage},
        CliCase{"BetsCsvBesideABetList",
                {"--bets-csv", "bets.txt", "history.txt"},
                2,
                "",
                "kolomir-report: only one bet list can be checked at a time\n" + kUsage},
        CliCase{"AnEmptyBetListName", {"--bets-csv="}, 1, "", "kolomir-report: File not found\n"},
        CliCase{"BetsCsvWithoutAFile",
                {"--bets-csv"},
                2,
                "",
                "kolomir-report: --bets-csv needs a bet list\n" + kUsage},
        CliCase{"Version", {"--version"}, 0, kVersion, ""},
        CliCase{"VersionWinsOverWhatFollows", {"--version", "--bogus"}, 0, kVersion, ""}),
    [](const auto& run) { return std::string(run.param.name); });

// Every way of counting the command can be told to use, and a report large enough to leave in
// blocks bigger than the command's own buffer.
class KolomirReportCounting : public ::testing::Test {
protected:
    // Static, as GoogleTest calls it without a fixture object before the suite's first test; the
    // texts it builds therefore have to be static members too.
    static void SetUpTestSuite() {
        // Sizes 6..19 with now and then a 0, a number past 45 or one held twice.
        std::mt19937 random(11u);
        // The standard fixes the sequence of mt19937, and a plain remainder keeps the files the
        // same with every standard library, which uniform_int_distribution does not promise. The
        // seed is fixed as well, so a failure can be repeated.
        auto below = [&](std::uint32_t bound) { return std::uint32_t(random()) % bound; };
        for (int draw = 1; draw <= 1500; ++draw) {
            history_ += std::to_string(draw);
            for (int k = 0; k < 6; ++k) {
                history_ += ' ';
                // About one number in 20 comes from 0 to 299, which brings in zeros and numbers
                // past 45; the others are 1 to 45. Nothing prevents a repeat within a draw.
                history_ += std::to_string(below(20) == 0 ? below(300) : 1 + below(45));
            }
            history_ += "\n";
        }
        for (int bet = 0; bet < 1500; ++bet) {
            // Between 6 and 19 numbers come from the loop below, and one more follows it, so a
            // line holds 7 to 20 numbers.
            const std::uint32_t size = 6 + below(14);
            for (std::uint32_t p = 0; p < size; ++p) {
                // About one number in 50 comes from 0 to 69 instead of 1 to 45.
                bets_ += std::to_string(below(50) == 0 ? below(70) : 1 + below(45));
                bets_ += ' ';
            }
            // The closing number is 1 to 45 and stands seventh or later. That keeps the line
            // storable, since a bet with nothing but zeros from the fifth number on is skipped. It
            // also ends the line without a trailing space.
            bets_ += std::to_string(1 + below(45));
            bets_ += '\n';
        }
    }

    // The plain environment goes in front, so with its single entry the added variables start at
    // index 1. The trace message in the test below counts on that.
    static std::vector<std::string> With(std::vector<std::string> variables) {
        variables.insert(variables.begin(), kPlainEnvironment.begin(), kPlainEnvironment.end());
        return variables;
    }

    static std::string history_;
    static std::string bets_;
};

std::string KolomirReportCounting::history_;
std::string KolomirReportCounting::bets_;

TEST_F(KolomirReportCounting, GivesTheSameBytesWhicheverWayItCounts) {
    ReportCommand command;
    command.Write("long.txt", history_);
    command.Write("many.txt", bets_);
    const std::vector<std::string> arguments = {"--shablon", "--history", "long.txt", "many.txt"};
    const std::vector<std::string> bets = {"--history", "long.txt", "--bets-csv", "many.txt"};
    // The literal kernel's output is the reference for the runs below, once for the report and
    // once for the bets table.
    const test::ProgramRun literal = command.Run(arguments, With({"KOLOMIR_KERNEL=literal"}));
    ASSERT_EQ(literal.exitCode, 0) << literal.err;
    // The report has to pass 1 MiB, or the comparison would not reach the writing of large blocks.
    ASSERT_GT(literal.out.size(), std::size_t(1) << 20);
    const test::ProgramRun literalBets = command.Run(bets, With({"KOLOMIR_KERNEL=literal"}));
    ASSERT_EQ(literalBets.exitCode, 0) << literalBets.err;
    // One header line and 1500 bets: this shows that no generated line was skipped, so the
    // comparison covers the whole list.
    ASSERT_EQ(std::count(literalBets.out.begin(), literalBets.out.end(), '\n'), 1501);
    const std::string worked = test::ReadWhole(kData + "worked_report.txt");
    for (const Kernel kernel : AvailableKernels()) {
        for (const char* threads : {"1", "2"}) {
            const std::vector<std::string> environment =
                With({"KOLOMIR_KERNEL=" + std::string(KernelName(kernel)),
                      std::string("KOLOMIR_THREADS=") + threads});
            // Names the kernel and the thread count in the message of a check that fails inside
            // the loop.
            SCOPED_TRACE(environment[1] + " " + environment[2]);
            const test::ProgramRun run = command.Run(arguments, environment);
            EXPECT_EQ(run.exitCode, 0) << run.err;
            // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, each over 1
            // MiB, on a difference.
            EXPECT_TRUE(run.out == literal.out) << "the report differs from the literal one";
            // The reference above comes from the same binary, so a mistake shared by the kernels
            // would pass unseen there; the worked example is held against a stored file instead.
            EXPECT_EQ(command.Run({"bets.txt"}, environment).out, worked);
            EXPECT_EQ(command.Run(bets, environment).out, literalBets.out);
        }
    }
}

// Environment entries in the form NAME=value that the command has to refuse, with the exact
// message it gives.
struct CountingCase {
    const char* name;
    std::vector<std::string> variables;
    std::string err;
};

void PrintTo(const CountingCase& c, std::ostream* out) {
    *out << c.name;
}

class KolomirReportCountingSettings : public ::testing::TestWithParam<CountingCase> {};

// The bet list and the history are both good here, so the refusal can come from the variable
// alone; the empty output shows that no part of the report was written before it.
TEST_P(KolomirReportCountingSettings, RefusesWhatItCannotDo) {
    const CountingCase& c = GetParam();
    std::vector<std::string> environment = kPlainEnvironment;
    environment.insert(environment.end(), c.variables.begin(), c.variables.end());
    // The temporary ReportCommand lives to the end of this statement, so its folder is still there
    // while the program runs.
    const test::ProgramRun run = ReportCommand().Run({"bets.txt"}, environment);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
}

// The message for an unknown kernel lists the known names in order, so adding or renaming a kernel
// changes the expected text.
INSTANTIATE_TEST_SUITE_P(
    Variables, KolomirReportCountingSettings,
    ::testing::Values(CountingCase{"UnknownKernel",
                                   {"KOLOMIR_KERNEL=sse"},
                                   "kolomir-report: KOLOMIR_KERNEL: unknown kernel 'sse' (known: "
                                   "literal, portable, avx2, avx512)\n"},
                      CountingCase{"ThreeThreads",
                                   {"KOLOMIR_THREADS=3"},
                                   "kolomir-report: KOLOMIR_THREADS: '3' is not 1 or 2\n"}),
    [](const auto& run) { return std::string(run.param.name); });

TEST(KolomirReportHelp, GoesToStandardOutput) {
    const test::ProgramRun run = ReportCommand().Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with(kUsage)) << run.out;
    EXPECT_NE(run.out.find("--shablon"), std::string::npos);
    EXPECT_NE(run.out.find("--history FILE"), std::string::npos);
    // The line break and two spaces in front tie the option to the start of its own line in the
    // help. Without them the search would already succeed in the usage text, which names the same
    // options in mid-line.
    for (const char* option :
         {"--bets-csv BETS_FILE\n", "--numbers-csv ", "--pairs-csv ", "--summary "})
        EXPECT_NE(run.out.find(std::string("\n  ") + option), std::string::npos) << option;
    EXPECT_EQ(run.err, "");
}

TEST(KolomirReportOutput, FailsWhenTheReportCannotBeWritten) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // Linux lets /dev/full be opened but fails writes to it with ENOSPC, so the command starts
    // normally and meets the error when it writes. The message ends with the system's text for
    // that error.
    const test::ProgramRun run = ReportCommand().Run({"bets.txt"}, kPlainEnvironment, "/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "kolomir-report: cannot write the report: No space left on device\n");
}

TEST(KolomirReportOutput, StreamsALargeReportWithoutHoldingIt) {
    // Every pair of bet and draw writes "36", so the report grows by about 200 bytes per draw;
    // the peak memory of a long run must not grow with it.
    ReportCommand command;
    // A bet of six ones against a draw of six ones has 6 x 6 = 36 equal pairs, which is where the
    // "36" comes from. The 100 bets make 200 characters in each draw line.
    std::string bets;
    for (int i = 0; i < 100; ++i)
        bets += "1 1 1 1 1 1\n";
    command.Write("bets.txt", bets);
    auto history = [](int draws) {
        std::string text;
        for (int draw = 1; draw <= draws; ++draw)
            text += std::to_string(draw) + " 1 1 1 1 1 1\n";
        return text;
    };
    // The short history shows what the program needs in any case; the long one has 5000 times the
    // draws.
    command.Write("short.txt", history(10));
    command.Write("long.txt", history(50000));
    const std::string out = (command.Folder() / "report.txt").string();

    // Both runs write to the same file, the long one last, so the text read back below is the long
    // report. Sending it to a file also spares the test from collecting it through a pipe.
    const test::ProgramRun shortRun =
        command.Run({"--history", "short.txt", "bets.txt"}, kPlainEnvironment, out);
    const test::ProgramRun longRun =
        command.Run({"--history", "long.txt", "bets.txt"}, kPlainEnvironment, out);
    ASSERT_EQ(shortRun.exitCode, 0);
    ASSERT_EQ(longRun.exitCode, 0) << longRun.err;

    // The peak may grow by 4 MiB at most, less than half the size of this report, so a program
    // that kept the whole text in memory would go over the bound.
    const std::string report = test::ReadWhole(out);
    // 50000 draw lines of 200 characters are 10,000,000 bytes before the draw numbers and line
    // ends are added, so a report with draws missing falls below this.
    EXPECT_GT(report.size(), 10'000'000u);
    // Draw lines, totals, an empty line and a big win for every bet, the Kols block.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 50000 + 5 + 1 + 100 + 9);
    // Draw 1 in full: its number, a colon and a space, then "36" for each of the 100 bets. The
    // failure message shows just the first 80 characters of the real text.
    std::string firstLine = "1: ";
    for (int bet = 0; bet < 100; ++bet)
        firstLine += "36";
    EXPECT_TRUE(report.starts_with(firstLine + "\n")) << report.substr(0, 80);
    EXPECT_NE(report.find("\n50000: 363636"), std::string::npos);
#ifndef _WIN32
    // Under wine a program's peak working set also counts wine's own mappings, which vary by
    // more than this bound from run to run; the Linux build holds the same code to it.
    EXPECT_LT(longRun.peakRssKiB - shortRun.peakRssKiB, 4 * 1024)
        << "peak memory grew with the report: " << shortRun.peakRssKiB << " KiB, then "
        << longRun.peakRssKiB << " KiB";
#endif
}

// Non-blocking pipes are a Linux reader's doing; on Windows a pipe blocks.
#ifndef _WIN32
TEST(KolomirReportOutput, WaitsForANonBlockingPipeInsteadOfGivingUp) {
    // A reader that sets its pipe non-blocking and is slow to read: the command meets a full
    // pipe (EAGAIN) as soon as its first 64 KiB are out, and must wait, not fail.
    ReportCommand command;
    // Each draw shares the numbers 1, 2 and 3 with each bet. With 3000 draws and 40 bets the
    // report is well past 64 KiB; one that fitted into the pipe would never fill it, and the wait
    // below would fail.
    std::string history;
    for (int draw = 1; draw <= 3000; ++draw)
        history += std::to_string(draw) + " 1 2 3 4 5 6\n";
    command.Write("long.txt", history);
    std::string bets;
    for (int bet = 0; bet < 40; ++bet)
        bets += "1 2 3 7 8 9\n";
    command.Write("bets.txt", bets);
    const std::string file = (command.Folder() / "report.txt").string();
    // The same command writing to a plain file gives the bytes that must also come through the
    // pipe.
    const test::ProgramRun expected =
        command.Run({"--history", "long.txt", "bets.txt"}, kPlainEnvironment, file);
    ASSERT_EQ(expected.exitCode, 0);

    // ends[0] is for reading and ends[1] for writing. The test keeps both at first: the read end
    // to take the output later, the write end to see when the pipe is full.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string program = test::kReportBinary; // copied before the fork, which must not allocate
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Between fork and execve the child makes plain system calls on data that is already there. It
    // leaves with _exit, so the copied test process runs no exit handlers and flushes no buffered
    // output a second time. Code 126 means that the set-up failed, 127 that the program could not
    // be started.
    if (child == 0) {
        // Arrays on the stack, because execve takes pointers to non-const characters and string
        // literals are const.
        char historyOption[] = "--history", historyFile[] = "long.txt", betsFile[] = "bets.txt";
        char* argv[] = {program.data(), historyOption, historyFile, betsFile, nullptr};
        char path[] = "PATH=/usr/bin:/bin";
        char* envp[] = {path, nullptr};
        // O_NONBLOCK belongs to the open file description, which descriptor 1 shares with ends[1].
        // The read end has a description of its own, so the test's reads still block.
        if (::dup2(ends[1], 1) < 0 || ::fcntl(1, F_SETFL, O_NONBLOCK) != 0 ||
            ::chdir(command.Folder().c_str()) != 0)
            ::_exit(126);
        ::close(ends[0]);
        ::close(ends[1]);
        ::execve(program.c_str(), argv, envp);
        ::_exit(127);
    }
    // Nothing is read until the pipe is full: a writer with no free page in it meets EAGAIN at
    // its next write. The write end held here tells, and is let go before the reading.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // With a timeout of 0, poll returns at once: 1 while the pipe has room and 0 when it is full,
    // which ends the loop.
    for (pollfd room{ends[1], POLLOUT, 0}; ::poll(&room, 1, 0) != 0;) {
        // Bounds the wait for a command that hangs before it has written enough.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the pipe never filled";
        // WNOHANG makes waitpid return 0 while the child still runs. Without this check a command
        // that ended early would leave the loop turning until the deadline.
        ASSERT_EQ(::waitpid(child, nullptr, WNOHANG), 0)
            << "the command ended before the pipe filled";
        std::this_thread::yield();
    }
    ::close(ends[1]);
    std::string out;
    char buffer[4096];
    // read returns 0 when no write end is open any more, so the test's own had to be closed first,
    // or the loop would wait forever after the command had ended. While the command runs, an empty
    // pipe makes read wait.
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        // A read broken off by a signal has taken no data and is simply repeated; any other error
        // fails the check below.
        if (got < 0 && errno == EINTR)
            continue;
        ASSERT_GT(got, 0);
        out.append(buffer, std::size_t(got));
    }
    ::close(ends[0]);
    int status = 0;
    // Waited for after the pipe is drained: in the opposite order the command would wait for room
    // in the pipe and the test for the command. The polling above reaped nothing, since it went on
    // only when waitpid gave 0.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // More than one pipeful arrived, so the command did have to go on after it had met the full
    // pipe.
    EXPECT_GT(out.size(), std::size_t(64) << 10);
    EXPECT_EQ(out, test::ReadWhole(file));
}
#endif

// A locale with a decimal comma, built once for the test run (build_locales.sh).
struct CommaLocale {
    // Looks for the compiled LC_NUMERIC category, the one that holds the decimal separator. Where
    // it is missing, the tests that need the locale are skipped, not failed.
    static bool Ready() {
        return std::filesystem::exists(std::filesystem::path(test::kTestLocales) / kName /
                                       "LC_NUMERIC");
    }
    // LOCPATH tells glibc in which folder to look for compiled locales, so the locale need not be
    // installed on the system.
    static std::string LocPath() { return std::string("LOCPATH=") + test::kTestLocales; }

    static constexpr const char* kName = "ru_RU.UTF-8";
};

// The locale variables of one run and the percentage as the report must then write it.
struct LocaleCase {
    const char* name;
    std::vector<std::string> variables;
    std::string percent;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.name;
}

class KolomirReportLocale : public ::testing::TestWithParam<LocaleCase> {};

// The bet shares 1 and 2 with the first draw and nothing with the other two. Three draws cost 150
// and the two matches win 50, so the profit is -100 and the return 50 / 150 = 33.3333333333333
// percent, a value with a long fraction that makes the separator visible.
TEST_P(KolomirReportLocale, GivesTheDecimalSeparator) {
    const LocaleCase& c = GetParam();
    if (!CommaLocale::Ready())
        GTEST_SKIP() << "localedef could not build " << CommaLocale::kName;
    ReportCommand command;
    command.Write("history.txt", "1 1 2 10 11 12 13\n2 20 21 22 23 24 25\n3 30 31 32 33 34 35\n");
    command.Write("bets.txt", "1 2 3 4 5 6\n");
    std::vector<std::string> environment = kPlainEnvironment;
    // Set in every case, NoneSet included: a locale that can be found must not change the report
    // until a variable selects it.
    environment.push_back(CommaLocale::LocPath());
    environment.insert(environment.end(), c.variables.begin(), c.variables.end());

    const test::ProgramRun run = command.Run({"--history", "history.txt", "bets.txt"}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The line breaks on both sides make the whole line match, so extra digits or a sign after the
    // number would be noticed.
    EXPECT_NE(run.out.find("\nВозврат, % = " + c.percent + "\n"), std::string::npos) << run.out;
    // Whole numbers never carry a separator.
    EXPECT_NE(run.out.find("\nОбщая прибыль = -100\n"), std::string::npos) << run.out;
}

// The comma separates the fields of a CSV row, so a decimal comma would split one value into two
// fields. The same locale is therefore expected to change the summary but not the tables.
TEST(KolomirReportTables, KeepTheDecimalPointInEveryLocale) {
    if (!CommaLocale::Ready())
        GTEST_SKIP() << "localedef could not build " << CommaLocale::kName;
    ReportCommand command;
    command.Write("history.txt", "1 1 2 10 11 12 13\n2 20 21 22 23 24 25\n3 30 31 32 33 34 35\n");
    command.Write("bets.txt", "1 2 3 4 5 6\n");
    // LC_ALL overrides the other locale variables, so this asks for the decimal comma in the
    // strongest way.
    const std::vector<std::string> environment = {kPlainEnvironment[0], CommaLocale::LocPath(),
                                                  "LC_ALL=ru_RU.UTF-8"};
    const test::ProgramRun bets =
        command.Run({"--history", "history.txt", "--bets-csv", "bets.txt"}, environment);
    ASSERT_EQ(bets.exitCode, 0) << bets.err;
    EXPECT_NE(bets.out.find("\r\n1,1,1 2 3 4 5 6,1,150,50,-100,33.3333333333333,1,0,0,0,0,2,1\r\n"),
              std::string::npos)
        << bets.out;
    // The table of numbers has a fraction too: the 0.4 in the row checked here would read 0,4 with
    // the locale's separator and add a field to the row.
    const test::ProgramRun numbers =
        command.Run({"--history", "history.txt", "--numbers-csv"}, environment);
    EXPECT_NE(numbers.out.find("\r\n1,1,0.4,1,2,2\r\n"), std::string::npos) << numbers.out;
    // The summary is text for reading, as the report is: the locale's comma.
    const test::ProgramRun summary =
        command.Run({"--history", "history.txt", "--summary", "bets.txt"}, environment);
    EXPECT_NE(summary.out.find("returned 33,3333333333333%"), std::string::npos) << summary.out;
}

// The cases follow the usual order of precedence: LC_ALL before LC_NUMERIC before LANG.
// PosixOverridesLang sets two that disagree, and LC_ALL wins with the point. A locale that does
// not exist leaves the point as well, and the run still has to succeed. The digits are the same in
// each case; just the separator differs.
INSTANTIATE_TEST_SUITE_P(
    Variables, KolomirReportLocale,
    ::testing::Values(
        LocaleCase{"NoneSet", {}, "33.3333333333333"},
        LocaleCase{"AllC", {"LC_ALL=C"}, "33.3333333333333"},
        LocaleCase{"Lang", {"LANG=ru_RU.UTF-8"}, "33,3333333333333"},
        LocaleCase{"Numeric", {"LC_NUMERIC=ru_RU.UTF-8"}, "33,3333333333333"},
        LocaleCase{"All", {"LC_ALL=ru_RU.UTF-8"}, "33,3333333333333"},
        LocaleCase{"PosixOverridesLang", {"LANG=ru_RU.UTF-8", "LC_ALL=POSIX"}, "33.3333333333333"},
        LocaleCase{"UnknownLocaleFallsBackToC", {"LC_ALL=xx_XX.UTF-8"}, "33.3333333333333"}),
    [](const auto& run) { return std::string(run.param.name); });

} // namespace
} // namespace kolomir
