// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kolomir-report on files a player may pick by mistake, and kolomir-draws import on sources a
// script may give it: each run ends soon with the report or a message naming the file and line,
// and its peak memory stays that of an ordinary run.

#include "run_program.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kolomir {
namespace {

// Ends in a slash, so a fixture's name can be appended directly.
const std::string kData = std::string(test::kTestData) + "/cli/";
// Holds no LANG; the messages compared below are the English ones.
const std::vector<std::string> kEnvironment = {"PATH=/usr/bin:/bin"};
// A load holds a block of the file and the scan of one line, whatever the file.
constexpr long kFewMiB = 8 * 1024;

// A named pipe fed by a writer thread, so that hundreds of megabytes reach the command without
// ever lying on disk; the command opens it by name as it would a file.
class NamedPipe {
public:
    using Writer = std::function<bool(const std::function<bool(std::string_view)>&)>;

    // The pipe exists by the time the constructor returns, so a command started afterwards finds
    // the name. If mkfifo fails, the exception leaves before a thread has been started, and there
    // is nothing to join.
    NamedPipe(const std::filesystem::path& path, Writer writer) {
        if (::mkfifo(path.c_str(), 0600) != 0)
            throw std::runtime_error("mkfifo failed");
        // The thread owns its copies of the path and the writer, since the caller's temporaries
        // are gone soon after the constructor returns.
        thread_ = std::thread([path, writer = std::move(writer)] {
            // A command that stops reading early must end this writer, not the test.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            // The mask applies to this thread alone. With SIGPIPE blocked, writing to a pipe whose
            // reader has gone returns -1 instead of killing the whole test process.
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            // Opening for writing waits until some process opens the pipe for reading. O_CLOEXEC
            // keeps the write end out of programs started meanwhile; a copy held by the reader
            // itself would keep it from ever seeing the end of the input.
            const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                return;
            (void)writer([fd](std::string_view bytes) {
                // A write to a pipe may take fewer bytes than offered, so the loop carries on from
                // where the last one stopped.
                for (std::size_t done = 0; done < bytes.size();) {
                    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
                    // Reached when the reader has closed its end; the false travels back through
                    // the writer, which then stops producing.
                    if (wrote <= 0)
                        return false;
                    done += std::size_t(wrote);
                }
                return true;
            });
            ::close(fd);
        });
    }
    // Waits for the writer, which in turn waits for a reader. Something must therefore have opened
    // the pipe before this runs, or the join would not return.
    ~NamedPipe() { thread_.join(); }

private:
    std::thread thread_;
};

// `count` copies of `block`, after `head` and before `last`.
NamedPipe::Writer Repeated(std::string head, std::string block, long count, std::string last) {
    // Captures copies, so the function returned stays valid after the arguments are gone. A single
    // block is held and sent again and again: 300 times 1,000,000 digits costs one megabyte here,
    // not 300.
    return [=](const std::function<bool(std::string_view)>& write) {
        if (!write(head))
            return false;
        for (long i = 0; i < count; ++i) {
            if (!write(block))
                return false;
        }
        return write(last);
    };
}

// Right for ASCII input only, since each byte is simply followed by a zero byte. The mark FF FE
// comes first and each LF becomes CR LF, so "1\n" turns into FF FE 31 00 0D 00 0A 00.
std::string Utf16LittleEndian(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        // The length 2 is spelled out because a string built from the bare literal would stop at
        // its zero byte and lose half of the CR.
        if (c == '\n')
            bytes += std::string("\r\0", 2);
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// Unlike the draws cases, `err` and the report are compared whole, so an empty `err` means that
// nothing may be printed there.
struct HostileCase {
    const char* name;
    std::vector<std::string> arguments;
    // Prepares the input in the folder, either as a plain file or by filling the optional pipe.
    // The pipe belongs to the test, so its writer thread lives on while the command reads.
    std::function<void(const std::filesystem::path& folder, std::optional<NamedPipe>&)> make;
    int exitCode;
    std::string err;
    std::string out; // "@file": a fixture in tests/data/cli; else a bet list whose report it is
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

class HostileFiles : public ::testing::TestWithParam<HostileCase> {};

// An ordinary run in the same folder gives the peak memory to measure against, so the limit is on
// what the hostile input adds, not on the size of the program.
TEST_P(HostileFiles, EndInTheReportOrAMessageWithinAFewMegabytes) {
    const HostileCase& c = GetParam();
    test::TempDir dir;
    dir.Write("6x45.txt", test::ReadWhole(kData + "worked_history.txt"));
    dir.Write("bets.txt", test::ReadWhole(kData + "worked_bets.txt"));
    const test::ProgramRun ordinary =
        test::RunProgram(test::kReportBinary, {"bets.txt"}, dir.Path(), kEnvironment);
    // Stops the test if the ordinary run failed, because its peak would then be no measure for the
    // other run.
    ASSERT_EQ(ordinary.exitCode, 0) << ordinary.err;

    std::optional<NamedPipe> pipe;
    c.make(dir.Path(), pipe);
    const test::ProgramRun run =
        test::RunProgram(test::kReportBinary, c.arguments, dir.Path(), kEnvironment);
    // Joins the writer once the command has ended. If the command stopped early, the writer's next
    // write fails and the thread finishes.
    pipe.reset();
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
    if (c.out.starts_with("@")) {
        EXPECT_EQ(run.out, test::ReadWhole(kData + c.out.substr(1)));
    } else if (!c.out.empty()) {
        // The expected report comes from the same program run on a small clean list, so the case
        // states which bets must survive and not what the report looks like.
        dir.Write("plain.txt", c.out);
        EXPECT_EQ(
            run.out,
            test::RunProgram(test::kReportBinary, {"plain.txt"}, dir.Path(), kEnvironment).out);
    } else {
        EXPECT_EQ(run.out, "");
    }
    // Both peaks are in KiB, so kFewMiB, 8 * 1024, allows 8 MiB above the ordinary run.
    EXPECT_LT(run.peakRssKiB - ordinary.peakRssKiB, kFewMiB)
        << "peak " << run.peakRssKiB << " KiB against " << ordinary.peakRssKiB << " KiB";
}

// Goes straight after a file name, so it brings its own colon, the line number 1 and the final
// line end.
const std::string kTooLong = ":1: Line longer than 1 GiB; this is not a text file\n";

// For cases whose input exists already, such as a device or the folder itself.
void Nothing(const std::filesystem::path&, std::optional<NamedPipe>&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFiles,
    ::testing::Values(
        HostileCase{"ZerosAsTheBetList",
                    {"/dev/zero"},
                    Nothing,
                    1,
                    "kolomir-report: /dev/zero" + kTooLong,
                    ""},
        HostileCase{"ZerosAsTheHistory",
                    {"--history", "/dev/zero", "bets.txt"},
                    Nothing,
                    1,
                    "kolomir-report: /dev/zero" + kTooLong,
                    ""},
        HostileCase{"AVideoWithNoLineEnd",
                    {"film.mkv"},
                    [](const std::filesystem::path& folder, std::optional<NamedPipe>&) {
                        // Sparse: a gigabyte and a half that takes no room on the disk.
                        std::ofstream(folder / "film.mkv").close();
                        // Growing the file fills it with zeros that read as one line without an
                        // end. 1500 MiB is past the limit of 1 GiB, which is 1024 MiB.
                        std::filesystem::resize_file(folder / "film.mkv", 1500ull << 20);
                    },
                    1,
                    "kolomir-report: film.mkv" + kTooLong,
                    ""},
        HostileCase{
            "AThreeHundredMegabyteNumber",
            {"digits.txt"},
            [](const std::filesystem::path& folder, std::optional<NamedPipe>& pipe) {
                pipe.emplace(folder / "digits.txt", Repeated("1 2 3 4 5 6\n1 2 3 4 5 ",
                                                             std::string(1000000, '7'), 300, "\n"));
            },
            1,
            "kolomir-report: digits.txt:2: '" + std::string(30, '7') + "\u2026" +
                std::string(30, '7') + " (300,000,000 digits)' is not a valid integer value\n",
            ""},
        HostileCase{"ANulThenAHundredMegabytesOnOneLine",
                    {"nul.txt"},
                    [](const std::filesystem::path& folder, std::optional<NamedPipe>& pipe) {
                        // The length 18 keeps the NUL in the string: 12 bytes for the first line
                        // with its LF, 5 for "1 2 3" and 1 for the NUL. A hundred blocks of 1 MiB
                        // then follow on that same line. The report expected is that of the first
                        // and last lines alone.
                        pipe.emplace(folder / "nul.txt",
                                     Repeated(std::string("1 2 3 4 5 6\n1 2 3\0", 18),
                                              std::string(1 << 20, '9'), 100, "\n3 4 5 6 7 8\n"));
                    },
                    0,
                    "",
                    "1 2 3 4 5 6\n3 4 5 6 7 8\n"},
        HostileCase{"ABetListSavedAsUtf16",
                    {"unicode.txt"},
                    [](const std::filesystem::path& folder, std::optional<NamedPipe>&) {
                        // Binary mode, so the bytes arrive as built, with the line ends the helper
                        // has already made.
                        std::ofstream(folder / "unicode.txt", std::ios::binary)
                            << Utf16LittleEndian(test::ReadWhole(kData + "worked_bets.txt"));
                    },
                    0,
                    "",
                    "@worked_report.txt"}),
    [](const auto& run) { return std::string(run.param.name); });

// kolomir-draws on a history named by mistake: each command ends at once with the readers'
// message, in the memory of an ordinary run and under a cap far below what holding the file
// would take. A pipe without a writer is refused, not waited on.
struct HistoryCase {
    // A std::string, not a pointer as in the other tables, because some names are put together at
    // run time.
    std::string name;
    std::string history;
    std::vector<std::string> command;
    std::string out;
    std::string err;
};

void PrintTo(const HistoryCase& c, std::ostream* out) {
    *out << c.name;
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's shadow memory alone takes terabytes of address space.
constexpr std::uint64_t kAddressSpace = 0;
#else
// 256 MiB, against a huge.txt of 1100 MiB: a command that mapped or loaded the whole file would
// fail under it.
constexpr std::uint64_t kAddressSpace = std::uint64_t(256) << 20;
#endif

class HostileHistories : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HostileHistories, EndWithTheReadersMessageWithinAFewMegabytes) {
    const HistoryCase& c = GetParam();
    test::TempDir dir;
    dir.Write("6x45.txt", test::ReadWhole(kData + "worked_history.txt"));
    dir.Write("paste.txt", "3 1 2 3 4 44 45\n");
    const std::string huge = dir.Write("huge.txt", "1 1 2 3 4 5 6\n2 7 8 9 10 11 12\n");
    std::filesystem::resize_file(huge, std::uintmax_t(1100) << 20);
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    // The baseline checks the small 6x45.txt and runs without the cap on address space.
    const test::ProgramRun ordinary =
        test::RunProgram(test::kDrawsBinary, {"check"}, dir.Path(), kEnvironment);
    ASSERT_EQ(ordinary.exitCode, 0) << ordinary.err;

    // --history goes ahead of the command, so the same three commands can be aimed at each
    // history.
    std::vector<std::string> arguments = {"--history", c.history};
    arguments.insert(arguments.end(), c.command.begin(), c.command.end());
    const test::ProgramRun run = test::RunProgram(test::kDrawsBinary, arguments, dir.Path(),
                                                  kEnvironment, {}, {}, kAddressSpace);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_LT(run.peakRssKiB - ordinary.peakRssKiB, kFewMiB)
        << "peak " << run.peakRssKiB << " KiB against " << ordinary.peakRssKiB << " KiB";
    // No backup may appear beside a history that was not written. For /dev/zero the right-hand
    // side is an absolute path, which replaces the folder when the two are joined, so the name
    // looked for is /dev/zero.bak.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / (c.history + ".bak")));
}

std::vector<HistoryCase> HistoryCases() {
    // Draw 3 is the one that follows the two readable draws of huge.txt, and --yes takes away any
    // question, so what stops the command is the state of the history.
    const std::vector<std::string> add = {"--yes", "add", "3", "1", "2", "3", "4", "44", "45"};
    const std::vector<std::string> import = {"--yes", "import", "paste.txt"};
    const std::string tooLong = "Line longer than 1 GiB; this is not a text file";
    // Shared by add and import, which put different words in front. For import the row and the
    // totals are still expected on standard output, because the paste itself reads well and the
    // refusal comes when the draw is to be written.
    const std::string unreadable = "The history is not read past its line 3 (" + tooLong +
                                   "), so a draw added to it would not be read. Mend that line "
                                   "first.\n";
    std::vector<HistoryCase> cases = {
        {"CheckOfAGigabyteLine",
         "huge.txt",
         {"check"},
         "huge.txt:3: " + tooLong +
             ". Kolomir reads no line from here on.\n"
             "huge.txt: 2 draws, problems found: 1.\n",
         ""},
        {"AddToAGigabyteLine", "huge.txt", add, "", "kolomir-draws: " + unreadable},
        {"ImportIntoAGigabyteLine", "huge.txt", import,
         "paste.txt:1: 3 1 2 3 4 44 45: new\nNew: 1; already in the history: 0; not added: 0.\n",
         "kolomir-draws: The history was not changed: " + unreadable},
    };
    // Two histories by three commands give six cases, which with the three for huge.txt makes
    // nine. Here import prints no rows: the history is refused before the paste is reported on.
    for (const auto& [name, history] :
         {std::pair<std::string, std::string>{"Zeros", "/dev/zero"}, {"Pipe", "fifo"}}) {
        const std::string refused =
            "kolomir-draws: " + history + ": Not a file but a pipe, a device or a socket\n";
        cases.push_back({"CheckOf" + name, history, {"check"}, "", refused});
        cases.push_back({"AddTo" + name, history, add, "", refused});
        cases.push_back({"ImportInto" + name, history, import, "", refused});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileHistories, ::testing::ValuesIn(HistoryCases()),
                         [](const auto& run) { return run.param.name; });

// No case here passes --yes, so each run is a preview or a refusal and the history must come out
// unchanged.
struct ImportCase {
    const char* name;
    std::vector<std::string> arguments;
    std::function<void(const std::filesystem::path& folder, std::optional<NamedPipe>&)> make;
    std::string input; ///< standard input: a path, or a file made in the folder; "": none
    int exitCode;
    std::string err;
    std::string out;
};

void PrintTo(const ImportCase& c, std::ostream* out) {
    *out << c.name;
}

class HostileImports : public ::testing::TestWithParam<ImportCase> {};

TEST_P(HostileImports, EndInTheRowsOrAMessageWithinAFewMegabytes) {
    const ImportCase& c = GetParam();
    test::TempDir dir;
    dir.Write("6x45.txt", test::ReadWhole(kData + "worked_history.txt"));
    // A source with one good row for the ordinary run, whose peak is the measure for the others.
    dir.Write("paste.txt", "3 4 8 15 16 23 42\n");
    // Made before the ordinary run: a child's peak counts this process's pages at the fork, and
    // making a file grows them (under the address sanitizer by the whole file).
    std::optional<NamedPipe> pipe;
    c.make(dir.Path(), pipe);
    const test::ProgramRun ordinary =
        test::RunProgram(test::kDrawsBinary, {"import", "paste.txt"}, dir.Path(), kEnvironment);
    ASSERT_EQ(ordinary.exitCode, 0) << ordinary.err;

    // "" stays empty and a path from the root such as /dev/zero is passed as it is; a bare name
    // such as huge.txt is taken to lie in the test's folder.
    const std::string input =
        c.input.empty() || c.input.starts_with("/") ? c.input : (dir.Path() / c.input).string();
    const test::ProgramRun run =
        test::RunProgram(test::kDrawsBinary, c.arguments, dir.Path(), kEnvironment, {}, input);
    // Comes after the run, since the join needs the command to have opened the pipe. The ordinary
    // run above does not touch it, and the writer simply waits meanwhile.
    pipe.reset();
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(test::ReadWhole(dir.Path() / "6x45.txt"),
              test::ReadWhole(kData + "worked_history.txt"));
    EXPECT_LT(run.peakRssKiB - ordinary.peakRssKiB, kFewMiB)
        << "peak " << run.peakRssKiB << " KiB against " << ordinary.peakRssKiB << " KiB";
}

const std::string kNotAFile = ": this is a device, a pipe or a socket, not a file: to read it, "
                              "give - and pass it on standard input\n";
// Begins with a space because it follows a source and line number, as in "-:1:".
const std::string kImportTooLong = " The line is longer than 64 KiB: no results line is that "
                                   "long.\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileImports,
    ::testing::Values(
        ImportCase{"ZerosNamed",
                   {"import", "/dev/zero"},
                   Nothing,
                   "",
                   1,
                   "kolomir-draws: /dev/zero" + kNotAFile,
                   ""},
        ImportCase{"ZerosOnStandardInput",
                   {"import", "-"},
                   Nothing,
                   "/dev/zero",
                   1,
                   "kolomir-draws: -:1:" + kImportTooLong,
                   ""},
        // Opened, a pipe without a writer would hold the command for ever.
        ImportCase{"APipeWithoutAWriter",
                   {"import", "pipe.txt"},
                   [](const std::filesystem::path& folder, std::optional<NamedPipe>&) {
                       // A failure here marks the test as failed but returns from this lambda
                       // only; the test body goes on.
                       ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0600), 0);
                   },
                   "",
                   1,
                   "kolomir-draws: pipe.txt" + kNotAFile,
                   ""},
        ImportCase{"AFolder",
                   {"import", "."},
                   Nothing,
                   "",
                   1,
                   "kolomir-draws: .: this is a folder, not a file of results lines\n",
                   ""},
        ImportCase{"AHundredMegabyteLineOnStandardInput",
                   {"import", "-"},
                   [](const std::filesystem::path& folder, std::optional<NamedPipe>& pipe) {
                       pipe.emplace(
                           folder / "huge.txt",
                           Repeated("3 4 8 15 16 23 42\n4 ", std::string(1 << 20, '7'), 100, "\n"));
                   },
                   "huge.txt",
                   1,
                   "kolomir-draws: -:2:" + kImportTooLong,
                   ""},
        ImportCase{"ATwentyFiveMegabyteLineInAFile",
                   {"import", "huge.txt"},
                   [](const std::filesystem::path& folder, std::optional<NamedPipe>&) {
                       std::ofstream file(folder / "huge.txt", std::ios::binary);
                       file << "Draws\n\n3 4 8 15 16 23 42 ";
                       for (int i = 0; i < 25; ++i)
                           file << std::string(1 << 20, ' ');
                       file << "\n";
                   },
                   "",
                   1,
                   "kolomir-draws: huge.txt:3:" + kImportTooLong,
                   ""},
        ImportCase{"AUnicodePasteOnStandardInput",
                   {"import", "-"},
                   [](const std::filesystem::path& folder, std::optional<NamedPipe>&) {
                       std::ofstream(folder / "unicode.txt", std::ios::binary)
                           << Utf16LittleEndian("Draws\n3 4 8 15 16 23 42\n2 1 2 11 25 38 45\n");
                   },
                   "unicode.txt",
                   0,
                   "",
                   "-:1: passed over\n    No numbers: a heading or a remark.\n"
                   "-:2: 3 4 8 15 16 23 42: new\n"
                   "-:3: 2 1 2 11 25 38 45: already in the history: skipped\n"
                   "    Draw 2 is already in the history with the same numbers (line 2): nothing "
                   "to add.\n"
                   "New: 1; already in the history: 1; not added: 0.\n"
                   "Nothing written: give --yes to add the new draws.\n"}),
    [](const auto& run) { return std::string(run.param.name); });

} // namespace
} // namespace kolomir
