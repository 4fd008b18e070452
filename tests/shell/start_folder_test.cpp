// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which folder the program works in: the one it was started in, or the player's data folder
// when the menu entry asks for it, made at the first start and never at the cost of the start.

#include "../cli/run_program.h"
#include "shell/start_folder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kolomir {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The working folder is the process's: each case starts in a folder of its own and leaves the
// test program where it was.
class StartFolderTest : public testing::Test {
protected:
    StartFolderTest() : before_(fs::current_path()) {
        fs::create_directory(started());
        fs::current_path(started());
    }
    ~StartFolderTest() override { fs::current_path(before_); }

    fs::path started() const { return folder_.Path() / "started here"; }
    // Two folders down, in a script other than Latin, as under a Russian user name.
    fs::path data() const { return folder_.Path() / test::TempDir::FromUtf8("Данные") / "Kolomir"; }
    std::string History(const fs::path& in) const { return Utf8(fs::canonical(in) / "6x45.txt"); }

    test::TempDir folder_;

private:
    fs::path before_;
};

TEST_F(StartFolderTest, TheMenusOptionMakesAndEntersTheDataFolder) {
    const std::vector<std::vector<std::string>> menuStarts = {
        {"--data-folder"},            // the Start menu's shortcut, the desktop entry's words
        {"kolomir", "--data-folder"}, // with the program's name, as Qt gives the arguments
    };
    for (const auto& arguments : menuStarts) {
        // Windows keeps the working folder from being removed.
        fs::current_path(started());
        fs::remove_all(folder_.Path() / test::TempDir::FromUtf8("Данные"));
        const StartFolder start = EnterStartFolder(arguments, Utf8(data()));
        EXPECT_TRUE(start.dataFolder) << arguments.size();
        ASSERT_TRUE(fs::is_directory(data())) << arguments.size();
        EXPECT_TRUE(fs::equivalent(fs::current_path(), data()));
        EXPECT_EQ(start.historyPath, History(data()));
    }
}

TEST_F(StartFolderTest, TheNextStartFindsThePlayersHistoryAsHeLeftIt) {
    const std::string history = folder_.Write("Данные/Kolomir/6x45.txt", "1 1 2 3 4 5 6\n");
    const StartFolder start = EnterStartFolder({"--data-folder"}, Utf8(data()));
    EXPECT_EQ(start.historyPath, History(data()));
    EXPECT_EQ(test::ReadWhole(fs::path(test::TempDir::FromUtf8(history))), "1 1 2 3 4 5 6\n");
}

// Without the option, or when the data folder cannot be had, the program works where it was
// started, and the error box names the history there.
TEST_F(StartFolderTest, OtherwiseTheFolderItWasStartedInStays) {
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        bool dataFolderOption;
        bool fileInTheWay;
        bool systemNamesNone;
    } cases[] = {
        {"no arguments (the portable edition)", {}, false, false, false},
        {"another option", {"--data-folder=elsewhere"}, false, false, false},
        {"a file where the folder belongs", {"--data-folder"}, true, true, false},
        {"no data folder on the system", {"--data-folder"}, true, false, true},
    };
    for (const auto& c : cases) {
        fs::current_path(started());
        fs::remove_all(folder_.Path() / test::TempDir::FromUtf8("Данные"));
        if (c.fileInTheWay)
            folder_.Write("Данные/Kolomir", "the player's own file");
        const StartFolder start =
            EnterStartFolder(c.arguments, c.systemNamesNone ? std::string() : Utf8(data()));
        EXPECT_EQ(start.dataFolder, c.dataFolderOption) << c.what;
        EXPECT_TRUE(fs::equivalent(fs::current_path(), started())) << c.what;
        EXPECT_EQ(start.historyPath, History(started())) << c.what;
        if (c.fileInTheWay)
            EXPECT_EQ(test::ReadWhole(data()), "the player's own file") << c.what;
        else
            EXPECT_FALSE(fs::exists(data())) << c.what;
    }
}

} // namespace
} // namespace kolomir
