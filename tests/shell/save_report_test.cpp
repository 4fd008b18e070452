// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the report: the command's bytes exactly, and nothing lost when it cannot be done.

#include "../cli/run_program.h"
#include "files/read_bets.h"
#include "files/start_up.h"
#include "report/run_check.h"
#include "shell/report_store.h"
#include "shell/save_report.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace kolomir {
namespace {

const std::string kSample = KOLOMIR_SAMPLE_DATA;

TEST(SaveReport, WritesWhatTheCommandPrintsForTheSameFiles) {
    for (const bool shablon : {false, true}) {
        test::TempDir folder;
        std::filesystem::copy_file(kSample + "/6x45.txt", folder.Path() / "6x45.txt");
        std::filesystem::copy_file(kSample + "/bets.txt", folder.Path() / "bets.txt");
        // Built whole, not by an insert, which GCC's optimiser misreads as a null dereference.
        const std::vector<std::string> arguments =
            shablon ? std::vector<std::string>{"--shablon", "bets.txt"}
                    : std::vector<std::string>{"bets.txt"};
        const auto command = test::RunProgram(KOLOMIR_REPORT_BINARY, arguments, folder.Path(),
                                              {"PATH=/usr/bin:/bin"});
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
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(test::ReadWhole(folder.Path() / "taken" / "kept.txt"), "kept");
    // No temporary file is left beside the path that was not written.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

} // namespace
} // namespace kolomir
