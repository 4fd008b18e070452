// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file all at once: what a crash or a failure could cost.

#include "cli/run_program.h"
#include "platform/file_error.h"
#include "platform/replace_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// What a crash could cost decides whether the save waits for the disk: only content that was
// there before, which an unsynced rename could leave empty. The wait comes before the rename,
// while the old content is still in place.
TEST(ReplacingFile, WaitsForTheDiskOnlyWhenItReplacesContent) {
    test::TempDir folder;
    const struct {
        const char* name;
        const char* before; // nullptr: no file there
        bool syncs;
    } cases[] = {
        {"new.txt", nullptr, false}, {"empty.txt", "", false}, {"old.txt", "7: 45\n", true}};
    for (const auto& c : cases) {
        const std::string path =
            c.before ? folder.Write(c.name, c.before) : (folder.Path() / c.name).string();
        std::vector<std::string> heldAtSync; // what `path` held at each sync
        ReplaceCalls calls;
        calls.sync = [&](std::intptr_t file) {
            heldAtSync.push_back(test::ReadWhole(path));
            return SyncToDisk(file);
        };
        ReplacingFile file(path, calls);
        file.Write("1: 23\n");
        file.Commit();
        EXPECT_EQ(test::ReadWhole(path), "1: 23\n") << c.name;
        const std::vector<std::string> expected =
            c.syncs ? std::vector<std::string>{c.before} : std::vector<std::string>{};
        EXPECT_EQ(heldAtSync, expected) << c.name;
    }
}

TEST(ReplacingFile, AFailedSyncKeepsTheOldContentAndLeavesNoTrace) {
    test::TempDir folder;
    const std::string path = folder.Write("old.txt", "7: 45\n");
    ReplaceCalls calls;
    calls.sync = [](std::intptr_t) { return 5ul; };
    try {
        ReplacingFile file(path, calls);
        file.Write("1: 23\n");
        file.Commit();
        ADD_FAILURE() << "the failed sync passed for success";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Code(), 5ul);
        EXPECT_EQ(error.Path(), path);
    }
    EXPECT_EQ(test::ReadWhole(path), "7: 45\n");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

} // namespace
} // namespace kolomir
