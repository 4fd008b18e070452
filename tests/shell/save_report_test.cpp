// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the report: the command's bytes exactly, and nothing lost when it cannot be done.

#include "../cli/run_program.h"
#include "files/read_bets.h"
#include "files/read_error.h"
#include "files/start_up.h"
#include "platform/replace_file.h"
#include "report/run_check.h"
#include "shell/error_box_text.h"
#include "shell/report_store.h"
#include "shell/save_report.h"
#include "support/in_language.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"
#include "text/texts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace kolomir {
namespace {

using test::InLanguage;

const std::string kSample = test::kSampleData;

TEST(SaveReport, WritesWhatTheCommandPrintsForTheSameFiles) {
    for (const bool shablon : {false, true}) {
        test::TempDir folder;
        std::filesystem::copy_file(kSample + "/6x45.txt", folder.Path() / "6x45.txt");
        std::filesystem::copy_file(kSample + "/bets.txt", folder.Path() / "bets.txt");
        // Built whole, not by an insert, which GCC's optimiser misreads as a null dereference.
        const std::vector<std::string> arguments =
            shablon ? std::vector<std::string>{"--shablon", "bets.txt"}
                    : std::vector<std::string>{"bets.txt"};
        const auto command =
            test::RunProgram(test::kReportBinary, arguments, folder.Path(), {"PATH=/usr/bin:/bin"});
        ASSERT_EQ(command.exitCode, 0) << command.err;

        auto model = std::make_unique<Model>();
        static_cast<void>(StartUp(*model, (folder.Path() / "6x45.txt").string()));
        static_cast<void>(ReadBets(*model, (folder.Path() / "bets.txt").string()));
        ReportStore store;
        RunCheck(*model, shablon, store, ".");
        // Over an older file, which it replaces whole.
        const std::string saved = folder.Write("отчёт.txt", std::string(100000, 'x'));
        SaveReport(store, saved);
        // The UTF-8 name as a path: a plain string would be read in the ANSI code page on Windows.
        const std::filesystem::path savedPath(std::u8string(saved.begin(), saved.end()));
        EXPECT_EQ(test::ReadWhole(savedPath), command.out) << "shablon " << shablon;
        EXPECT_EQ(std::filesystem::status(savedPath).permissions() &
                      std::filesystem::perms::owner_read,
                  std::filesystem::perms::owner_read);
    }
}

// A report of several of the store's chunks and of the steps in which the disk is asked to
// write, ending part way into one, comes back byte for byte.
TEST(SaveReport, ALargeReportComesBackWhole) {
    test::TempDir folder;
    ReportStore store;
    std::string expected;
    for (int line = 0; expected.size() < (std::size_t(41) << 20) + 12345; ++line) {
        std::string text = std::to_string(line);
        text.append(": ").append(std::size_t(line % 5000), char('2' + line % 6));
        store.Print(text);
        expected.append(text).push_back('\n');
    }
    // Over an older file the disk is kept writing as it goes; a new file is written plainly.
    const std::string over = folder.Write("large.txt", std::string(60 << 20, 'x'));
    const std::string fresh = (folder.Path() / "new.txt").string();
    for (const std::string& saved : {over, fresh}) {
        SaveReport(store, saved);
        EXPECT_TRUE(test::ReadWhole(saved) == expected) << saved;
    }
}

TEST(SaveReport, AFailureNamesThePathAndLeavesNoTrace) {
    test::TempDir folder;
    ReportStore store;
    store.Print("1: 23");
    const std::string inMissingFolder = (folder.Path() / "missing" / "report.txt").string();
    const std::string onAFolder = (folder.Path() / "taken").string();
    std::filesystem::create_directory(onAFolder);
    folder.Write("taken/kept.txt", "kept");
    for (const std::string& path : {inMissingFolder, onAFolder}) {
        try {
            SaveReport(store, path);
            ADD_FAILURE() << "saved to " << path;
        } catch (const SaveFailed& error) {
            EXPECT_EQ(error.Path(), path);
        }
    }
    EXPECT_EQ(test::ReadWhole(folder.Path() / "taken" / "kept.txt"), "kept");
    // No temporary file is left beside the path that was not written.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

struct FailureCase {
    const char* name;
    ReplaceProblem problem;
    unsigned long code;
    std::string other;
    TextId why;  ///< TextId::End: the system's own words
    TextId what; ///< what the player can do
};

// Every problem of a replace comes to the player as why the report was not saved, what he can
// do, and the file it is about, on a line of its own; each fits an error box whole, in either
// language.
TEST(SaveReport, TellsOfEachProblemWhyAndWhatToDo) {
#ifdef _WIN32
    const unsigned long missing = ERROR_PATH_NOT_FOUND, denied = ERROR_ACCESS_DENIED,
                        tooMany = ERROR_TOO_MANY_OPEN_FILES, ioError = ERROR_CRC,
                        full = ERROR_DISK_FULL;
#else
    const unsigned long missing = ENOENT, denied = EACCES, tooMany = EMFILE, ioError = EIO,
                        full = ENOSPC;
#endif
    const std::string path = "/home/player/Отчёты/отчёт.txt";
    const std::string target = "/media/stick/report.txt";
    const FailureCase cases[] = {
        {"NoFolder", ReplaceProblem::Failed, missing, "", TextId::SaveWhyNoFolder,
         TextId::SaveDoChooseFolder},
        {"Denied", ReplaceProblem::Failed, denied, "", TextId::SaveWhyDenied,
         TextId::SaveDoOwnFolder},
        {"TooManyFiles", ReplaceProblem::Failed, tooMany, "", TextId::SaveWhyTooManyFiles,
         TextId::SaveDoClosePrograms},
        {"IoError", ReplaceProblem::Failed, ioError, "", TextId::End, TextId::SaveDoElsewhere},
        {"Folder", ReplaceProblem::IsFolder, 0, "", TextId::SaveWhyFolder,
         TextId::SaveDoAnotherName},
        {"LinkToAFolder", ReplaceProblem::IsFolder, 0, target, TextId::SaveWhyLinkToFolder,
         TextId::SaveDoAnotherName},
        {"Device", ReplaceProblem::NotAFile, 0, "", TextId::SaveWhyNotAFile,
         TextId::SaveDoAnotherName},
        {"LinkToADevice", ReplaceProblem::NotAFile, 0, target, TextId::SaveWhyLinkToNotAFile,
         TextId::SaveDoAnotherName},
        {"ReadOnly", ReplaceProblem::ReadOnly, denied, "", TextId::SaveWhyReadOnly,
         TextId::SaveDoClearReadOnly},
        {"Changed", ReplaceProblem::Changed, 0, "", TextId::SaveWhyChanged, TextId::SaveDoAgain},
        {"DiskFull", ReplaceProblem::DiskFull, full, "", TextId::SaveWhyDiskFull,
         TextId::SaveDoFreeSpace},
        {"Locked", ReplaceProblem::Locked, 32, "", TextId::SaveWhyLocked, TextId::SaveDoCloseOther},
        {"HardLinks", ReplaceProblem::HardLinks, 0, "", TextId::SaveWhyHardLinks,
         TextId::SaveDoAvoidLinks},
        {"Stopped", ReplaceProblem::Stopped, 0, "", TextId::SaveWhyStopped, TextId::SaveAsItWas},
    };
    for (const Language language : {Language::English, Language::Russian}) {
        const InLanguage in(language);
        for (const FailureCase& c : cases) {
            SCOPED_TRACE(c.name);
            try {
                ThrowSaveFailed(ReplaceError(c.problem, c.code, path, c.other));
            } catch (const SaveFailed& failed) {
                const std::string why = c.why == TextId::End
                                            ? IoErrorMessage(FileFailure::Other, c.code)
                                            : std::string(Tr(c.why));
                EXPECT_EQ(failed.what(),
                          Tr(TextId::ReportNotSaved, {why}) + "\n" + std::string(Tr(c.what)));
                EXPECT_EQ(failed.Path(), c.other.empty() ? path : c.other);
                EXPECT_EQ(ErrorBoxText(failed.what()), failed.what());
                const bool consent = dynamic_cast<const SaveNeedsConsent*>(&failed) != nullptr;
                const bool stopped = dynamic_cast<const SaveStopped*>(&failed) != nullptr;
                EXPECT_EQ(consent, c.problem == ReplaceProblem::ReadOnly);
                EXPECT_EQ(stopped, c.problem == ReplaceProblem::Stopped);
            }
        }
    }
}

// The room to free is what the disk lacks, rounded up; the file written in place that could
// not be put back names the copy that holds its old content.
TEST(SaveReport, SaysHowMuchRoomToFreeAndWhereTheOldContentIs) {
    const std::string path = "/home/player/report.txt";
    const struct {
        std::uint64_t needed;
        std::uint64_t available;
        const char* more;
    } rooms[] = {{600 << 10, 400 << 10, "200 KB"},
                 {(600 << 10) + 1, 400 << 10, "201 KB"},
                 {std::uint64_t(900) << 20, std::uint64_t(450) << 20, "450 MB"}};
    for (const auto& room : rooms) {
        ReplaceError error(ReplaceProblem::DiskFull, ENOSPC, path);
        error.SetRoom(room.needed, room.available);
        try {
            ThrowSaveFailed(error);
        } catch (const SaveFailed& failed) {
            EXPECT_NE(std::string(failed.what()).find(Tr(TextId::SaveDoFreeMore, {room.more})),
                      std::string::npos)
                << failed.what();
            EXPECT_EQ(ErrorBoxText(failed.what()), failed.what());
        }
    }
    const std::string copy = "/home/player/report.txt.kolomir-4242-aZ09xY.old";
    try {
        ThrowSaveFailed(ReplaceError(ReplaceProblem::NotRestored, 5, path, copy));
    } catch (const SaveFailed& failed) {
        EXPECT_EQ(failed.Path(), copy);
        EXPECT_EQ(failed.what(), Tr(TextId::SaveNotRestored, {"report.txt"}));
    }
}

// A file marked read-only is not replaced until the player says so, and stays read-only.
TEST(SaveReport, AsksBeforeReplacingAReadOnlyFile) {
    test::TempDir folder;
    ReportStore store;
    store.Print("1: 23");
    const std::string path = folder.Write("report.txt", "older\n");
    std::filesystem::permissions(folder.Path() / "report.txt", std::filesystem::perms::owner_read);
    try {
        SaveReport(store, path);
        ADD_FAILURE() << "a read-only file was replaced without a word";
    } catch (const SaveNeedsConsent& asked) {
        EXPECT_EQ(asked.Path(), path);
        EXPECT_EQ(asked.Question(), Tr(TextId::SaveReadOnlyQuestion, {path}));
    }
    EXPECT_EQ(test::ReadWhole(folder.Path() / "report.txt"), "older\n");
    SaveChoices agreed;
    agreed.replaceReadOnly = true;
    EXPECT_EQ(SaveReport(store, path, agreed), "");
    EXPECT_EQ(test::ReadWhole(folder.Path() / "report.txt"), "1: 23\n");
    EXPECT_EQ(std::filesystem::status(folder.Path() / "report.txt").permissions() &
                  std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    std::filesystem::permissions(folder.Path() / "report.txt", std::filesystem::perms::owner_all);
}

// A Stop from the window, while the report is being written: the file is as it was and the
// temporary file is gone.
TEST(SaveReport, AStopLeavesTheFileAsItWas) {
    test::TempDir folder;
    ReportStore store;
    for (int line = 0; line < 100000; ++line)
        store.Print(std::to_string(line) + ": 1 2 3");
    const std::string path = folder.Write("report.txt", "older\n");
    std::atomic<bool> stop{false};
    ReplaceCalls calls;
    calls.fault = [&](ReplaceStep step) -> unsigned long {
        if (step == ReplaceStep::Write)
            stop = true; // as the window's thread would, at any moment
        return 0;
    };
    const ReplaceCalls previous = ReplaceDefaultCalls(calls);
    SaveChoices choices;
    choices.stop = &stop;
    EXPECT_THROW(SaveReport(store, path, choices), SaveStopped);
    ReplaceDefaultCalls(previous);
    EXPECT_EQ(test::ReadWhole(folder.Path() / "report.txt"), "older\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

#ifndef _WIN32
// Saved over a file of another user's, which the player's own new file replaces: he is told that
// its owner changed.
TEST(SaveReport, SaysWhenTheOwnerCouldNotBeKept) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to own a file as another user";
    test::TempDir folder;
    ReportStore store;
    store.Print("1: 23");
    const std::string path = folder.Write("report.txt", "older\n");
    ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
    // Root may give any file to anyone; a player may not, which this failure stands for.
    ReplaceCalls calls;
    calls.fault = [](ReplaceStep step) -> unsigned long {
        return step == ReplaceStep::Owner ? EPERM : 0;
    };
    const ReplaceCalls previous = ReplaceDefaultCalls(calls);
    const std::string note = SaveReport(store, path);
    ReplaceDefaultCalls(previous);
    EXPECT_EQ(note, std::string(Tr(TextId::SaveOwnerChanged)) + "\n" + path);
    EXPECT_EQ(test::ReadWhole(folder.Path() / "report.txt"), "1: 23\n");
    EXPECT_EQ(SaveReport(store, path), "") << "the owner is the player's now, and stays";
}
#endif

} // namespace
} // namespace kolomir
