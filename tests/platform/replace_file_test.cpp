// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file all at once: what a crash, a failed step, a Stop or another program's change
// could cost.

#include "platform/file_error.h"
#include "platform/reading_lock.h"
#include "platform/replace_file.h"
#include "replace_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kolomir {
namespace {

using test::Entries;
using test::Held;
using test::Replace;

const std::string kOld = "7: 45\n8: 3 12\n";
const std::string kNew = "1: 23\n2: 4 5 6\n3: 7 8 9 10\n";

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
        ReplacingFile file(path, {}, calls);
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
        ReplacingFile file(path, {}, calls);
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

struct Scenario {
    const char* name = "";
    std::optional<std::string> before = std::nullopt;       ///< the file's content; nothing: none
    std::optional<std::string> backupBefore = std::nullopt; ///< the backup's
    bool keepBackup = false;
    bool guard = false;    ///< the expected content is given
    bool sizeHint = false; ///< the new content's size is given
    bool hardLink = false; ///< a second name, so that the file is written in place
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

class EveryStep : public ::testing::TestWithParam<Scenario> {};

// Each step the replace takes is made to fail in turn, once and then for good: the file then
// holds its old content (or, written in place, the error names a copy that does), the backup is
// as it was, and nothing is left in the folder; or the failure was one the replace can do
// without, and the file holds the new content.
TEST_P(EveryStep, ThatFailsLeavesTheFileAsItWas) {
    const Scenario& scenario = GetParam();
    std::set<ReplaceStep> failedOnce;
    for (const bool persistent : {false, true}) {
        for (int failAt = 1;; ++failAt) {
            SCOPED_TRACE((persistent ? "from step " : "step ") + std::to_string(failAt));
            test::TempDir folder;
            const std::string path = test::Utf8(folder.Path() / "report.txt");
            const std::string backup = path + ".bak";
            if (scenario.before)
                folder.Write("report.txt", *scenario.before);
            if (scenario.backupBefore)
                folder.Write("report.txt.bak", *scenario.backupBefore);
            if (scenario.hardLink)
                std::filesystem::create_hard_link(folder.Path() / "report.txt",
                                                  folder.Path() / "other-name.txt");
            const std::set<std::string> entriesBefore = Entries(folder.Path());
            ReplaceOptions options;
            options.keepBackup = scenario.keepBackup;
            if (scenario.guard)
                options.expected =
                    scenario.before ? ContentStamp::Of(*scenario.before) : ContentStamp::None();
            if (scenario.sizeHint)
                options.size = kNew.size();

            const test::Faults faults(failAt, persistent);
            std::optional<ReplaceError> error;
            try {
                Replace(path, kNew, options, faults.Calls());
            } catch (const ReplaceError& e) {
                error = e;
            }
            if (faults.Failed().empty()) {
                EXPECT_FALSE(error) << error->what();
                EXPECT_EQ(Held(path), kNew);
                break;
            }
            const ReplaceStep step = faults.Failed().front();
            SCOPED_TRACE(std::string("failed ") + test::NameOf(step));
            if (!persistent)
                failedOnce.insert(step);
            const bool removeFailed = std::find(faults.Failed().begin(), faults.Failed().end(),
                                                ReplaceStep::Remove) != faults.Failed().end();
            std::set<std::string> allowed = entriesBefore;
            if (!error) {
                // Only steps whose failure costs nothing but what they would have added; a new
                // file that cannot take the old one's attributes gives way to a write in place.
                const std::set<ReplaceStep> harmless = {
                    ReplaceStep::Owner,     ReplaceStep::Mode,       ReplaceStep::Reserve,
                    ReplaceStep::Truncate,  ReplaceStep::SyncFolder, ReplaceStep::Remove,
                    ReplaceStep::Attributes};
                for (const ReplaceStep each : faults.Failed())
                    EXPECT_TRUE(harmless.contains(each)) << test::NameOf(each);
                EXPECT_EQ(Held(path), kNew);
                if (scenario.keepBackup && scenario.before) {
                    EXPECT_EQ(Held(backup), scenario.before);
                    allowed.insert("report.txt.bak");
                }
            } else {
                EXPECT_EQ(error->Path(), path);
                if (error->Problem() == ReplaceProblem::NotRestored) {
                    // The journal named puts the old content back at the next read.
                    EXPECT_TRUE(persistent && scenario.hardLink);
                    EXPECT_TRUE(Held(error->Other())) << error->Other();
                    static_cast<void>(ReadingLock(path));
                    static_cast<void>(TakeRestoredFiles());
                    EXPECT_EQ(Held(path), scenario.before) << error->what();
                } else {
                    EXPECT_EQ(Held(path), scenario.before) << error->what();
                }
                // A backup is made before the last step, and holds what the file still holds.
                if (scenario.keepBackup)
                    EXPECT_TRUE(Held(backup) == scenario.backupBefore ||
                                Held(backup) == scenario.before);
                else
                    EXPECT_EQ(Held(backup), scenario.backupBefore);
            }
            for (const std::string& name : Entries(folder.Path())) {
                // What a disk that cannot even remove leaves, the next replace removes.
                const bool leftover = removeFailed && (test::IsKolomirTemporary(name) ||
                                                       name == ".report.txt.kolomir-journal");
                EXPECT_TRUE(allowed.contains(name) || leftover) << name << " left";
            }
            // A journal a disk could not remove tells of nothing that the next read would undo.
            static_cast<void>(ReadingLock(path));
            EXPECT_EQ(TakeRestoredFiles(), std::vector<std::string>{});
            EXPECT_FALSE(Entries(folder.Path()).contains(".report.txt.kolomir-journal"));
        }
    }
    // The hook sees the steps that matter most, so the loop above reached them.
    for (const ReplaceStep step : {ReplaceStep::Create, ReplaceStep::Write, ReplaceStep::Close})
        EXPECT_TRUE(failedOnce.contains(step) || scenario.hardLink) << test::NameOf(step);
    EXPECT_TRUE(
        failedOnce.contains(scenario.hardLink ? ReplaceStep::Truncate : ReplaceStep::Rename));
}

std::vector<Scenario> Scenarios() {
    std::vector<Scenario> scenarios = {
        {.name = "NewFile"},
        {.name = "OverContent", .before = kOld},
        {.name = "OverContentKeepingTheBackup",
         .before = kOld,
         .backupBefore = "older\n",
         .keepBackup = true},
        {.name = "WithTheContentGuard", .before = kOld, .guard = true},
        {.name = "NewFileWithTheGuard", .guard = true},
        {.name = "WithTheSizeGiven", .before = kOld, .sizeHint = true},
    };
#ifndef _WIN32
    scenarios.push_back({.name = "InPlace", .before = kOld, .hardLink = true});
    scenarios.push_back({.name = "InPlaceKeepingTheBackup",
                         .before = kOld,
                         .backupBefore = "older\n",
                         .keepBackup = true,
                         .guard = true,
                         .sizeHint = true,
                         .hardLink = true});
#endif
    return scenarios;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, EveryStep, ::testing::ValuesIn(Scenarios()),
                         [](const auto& run) { return std::string(run.param.name); });

// A full disk shows as such, with the room that was wanted: at once when the size is given, at
// the write that meets it otherwise. Nothing of the old file is lost either way.
TEST(ReplacingFile, AFullDiskIsToldBeforeTheOldFileIsTouched) {
    for (const bool sizeGiven : {true, false}) {
        test::TempDir folder;
        const std::string path = folder.Write("report.txt", kOld);
        int writes = 0;
        ReplaceCalls calls;
        calls.fault = [&](ReplaceStep step) -> unsigned long {
            if (step == ReplaceStep::Write)
                ++writes;
            const bool full = sizeGiven ? step == ReplaceStep::Reserve
                                        : step == ReplaceStep::Write && writes == 2;
            return full ? test::kDiskFull : 0;
        };
        ReplaceOptions options;
        if (sizeGiven)
            options.size = kNew.size();
        try {
            Replace(path, kNew, options, calls);
            ADD_FAILURE() << "a full disk passed for success";
        } catch (const ReplaceError& error) {
            EXPECT_EQ(error.Problem(), ReplaceProblem::DiskFull);
            EXPECT_EQ(error.Needed(), sizeGiven ? kNew.size() : 0u);
            EXPECT_GT(error.Available(), 0u);
        }
        EXPECT_EQ(writes, sizeGiven ? 0 : 2);
        EXPECT_EQ(Held(path), kOld);
        EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"report.txt"});
    }
}

// Stop comes from another thread, at any moment before the new content takes the old one's
// place; Abandon from the owner.
TEST(ReplacingFile, AStopOrAnAbandonLeavesTheFileAsItWas) {
    enum class How { StopWhileWriting, StopBeforeCommit, Abandon };
    for (const How how : {How::StopWhileWriting, How::StopBeforeCommit, How::Abandon}) {
        test::TempDir folder;
        const std::string path = folder.Write("report.txt", kOld);
        std::atomic<bool> stop{false};
        ReplaceOptions options;
        options.stop = &stop;
        int writes = 0;
        ReplaceCalls calls;
        calls.fault = [&](ReplaceStep step) -> unsigned long {
            if (step == ReplaceStep::Write && ++writes == 2 && how == How::StopWhileWriting)
                stop = true;
            return 0;
        };
        std::optional<ReplaceProblem> problem;
        try {
            ReplacingFile file(path, options, calls);
            for (int piece = 0; piece < 5; ++piece)
                file.Write(kNew);
            if (how == How::StopBeforeCommit)
                stop = true;
            if (how == How::Abandon) {
                file.Abandon();
                EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"report.txt"});
            }
            file.Commit();
        } catch (const ReplaceError& error) {
            problem = error.Problem();
        }
        EXPECT_EQ(problem, ReplaceProblem::Stopped) << int(how);
        EXPECT_EQ(writes, how == How::StopWhileWriting ? 2 : 5);
        EXPECT_EQ(Held(path), kOld);
        EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"report.txt"});
    }
}

// The history's writer reads the file, works on what it read and replaces it: what another
// program wrote meanwhile must not be lost. The guard holds until the last step.
TEST(ReplacingFile, RefusesToWriteOverAFileThatChangedSinceItWasRead) {
    const struct {
        const char* name;
        std::optional<std::string> read;      ///< what the file held when read; nothing: no file
        std::optional<std::string> now;       ///< what it holds when the replace begins
        std::optional<std::string> meanwhile; ///< written while the new content is written
        bool replaced;
    } cases[] = {
        {"Unchanged", kOld, kOld, std::nullopt, true},
        {"ChangedBefore", kOld, kOld + "9: 1\n", std::nullopt, false},
        {"SameSizeOtherBytes", kOld, "7: 46\n8: 3 12\n", std::nullopt, false},
        {"ChangedWhileWriting", kOld, kOld, kOld + "9: 1\n", false},
        {"Removed", kOld, std::nullopt, std::nullopt, false},
        {"StillMissing", std::nullopt, std::nullopt, std::nullopt, true},
        {"MadeMeanwhile", std::nullopt, std::nullopt, "9: 1\n", false},
    };
    for (const auto& c : cases) {
        test::TempDir folder;
        const std::string path = test::Utf8(folder.Path() / "6x45.txt");
        if (c.now)
            folder.Write("6x45.txt", *c.now);
        ReplaceOptions options;
        options.expected = c.read ? ContentStamp::Of(*c.read) : ContentStamp::None();
        std::optional<ReplaceProblem> problem;
        try {
            ReplacingFile file(path, options);
            file.Write(kNew);
            if (c.meanwhile)
                folder.Write("6x45.txt", *c.meanwhile);
            file.Commit();
        } catch (const ReplaceError& error) {
            problem = error.Problem();
        }
        if (c.replaced) {
            EXPECT_EQ(problem, std::nullopt) << c.name;
            EXPECT_EQ(Held(path), kNew) << c.name;
        } else {
            EXPECT_EQ(problem, ReplaceProblem::Changed) << c.name;
            EXPECT_EQ(Held(path), c.meanwhile ? c.meanwhile : c.now) << c.name;
        }
        EXPECT_LE(Entries(folder.Path()).size(), 1u) << c.name;
    }
}

// The history's upkeep stamps the file a block at a time and jumps over a sparse file's holes:
// the stamp must be the one of the file read whole, which the guard above compares.
TEST(ContentStamper, StampsBlocksAndHolesAsTheWholeBytes) {
    ContentStamper stamper;
    std::string whole;
    for (const auto& [bytes, zeros] : {std::pair<std::string, std::uint64_t>{"1 2 3", 0},
                                       {"", 100003},
                                       {"\n4 5", 1},
                                       {"", 2},
                                       {"6\n", 65536}}) {
        stamper.Add(bytes);
        stamper.AddZeros(zeros);
        whole += bytes + std::string(zeros, '\0');
    }
    EXPECT_EQ(stamper.Stamp(), ContentStamp::Of(whole));
    EXPECT_NE(stamper.Stamp(), ContentStamp::Of(whole + '\0'));
}

TEST(ReplacingFile, KeepsTheOldFileAsTheBackupWhenAsked) {
    const struct {
        const char* name;
        std::optional<std::string> before;
        std::optional<std::string> backupBefore;
        std::optional<std::string> backupAfter;
    } cases[] = {
        {"FirstBackup", kOld, std::nullopt, kOld},
        {"OverAnOlderBackup", kOld, "older\n", kOld},
        {"NothingToKeep", std::nullopt, "older\n", "older\n"},
        {"AnEmptyFileIsKeptToo", "", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        test::TempDir folder;
        const std::string path = test::Utf8(folder.Path() / "6x45.txt");
        if (c.before)
            folder.Write("6x45.txt", *c.before);
        if (c.backupBefore)
            folder.Write("6x45.txt.bak", *c.backupBefore);
        ReplaceOptions options;
        options.keepBackup = true;
        const Replaced replaced = Replace(path, kNew, options);
        EXPECT_EQ(Held(path), kNew) << c.name;
        EXPECT_EQ(Held(path + ".bak"), c.backupAfter) << c.name;
        EXPECT_EQ(replaced.backup, c.before ? path + ".bak" : "") << c.name;
        EXPECT_EQ(Entries(folder.Path()).size(), c.backupAfter ? 2u : 1u) << c.name;
    }
}

// A program number that names no running program.
unsigned long GonePid() {
#ifdef _WIN32
    return 0xFFFFFFF0ul; // a multiple of four, as Windows' numbers are, far past any in use
#else
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return unsigned(child);
#endif
}

unsigned long OwnPid() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return unsigned(::getpid());
#endif
}

// A crash leaves a temporary file of Kolomir's own behind; the next replace in the folder
// removes it, and never anything else: not a file of another name, not the copy of old content
// a write in place keeps, not the file of a replace still under way.
TEST(ReplacingFile, CleansTheLeftoversOfGoneProgramsAndNothingElse) {
    test::TempDir folder;
    const std::string gone = std::to_string(GonePid());
    const std::string own = std::to_string(OwnPid());
    const std::vector<std::string> removed = {
        ".report.txt.kolomir-" + gone + "-aZ09xY.tmp", ".other.txt.kolomir-" + gone + "-abcdef.tmp",
        ".old.txt.kolomir-" + own + "-abcdef.tmp", // its program may live: older than any save
    };
    const std::vector<std::string> kept = {
        "report.txt",
        ".report.txt.kolomir-" + gone + "-aZ09x.tmp", // five letters
        "report.txt.kolomir-" + gone + "-aZ09xY.tmp", // not hidden
        ".report.txt.kolomir--aZ09xY.tmp",            // no program
        ".kolomir-" + gone + "-aZ09xY.tmp",           // no name
        "report.txt.kolomir-" + gone + "-aZ09xY.old", // the old content of a write in place
        ".report.txt.swp",
        ".new.txt.kolomir-" + own + "-qwerty.tmp",   // just made by a living program
        ".held.txt.kolomir-" + gone + "-qwerty.tmp", // held open by a living one
    };
    for (const std::string& name : removed)
        folder.Write(name, "half a report");
    for (const std::string& name : kept)
        folder.Write(name, "kept");
    std::filesystem::last_write_time(folder.Path() / removed[2],
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(2));
    const std::filesystem::path held = folder.Path() / kept.back();
#ifdef _WIN32
    const HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
#else
    const int holder = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
#endif
    Replace(test::Utf8(folder.Path() / "report.txt"), kNew);
#ifdef _WIN32
    CloseHandle(holder);
#else
    ::close(holder);
#endif
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>(kept.begin(), kept.end()));
}

} // namespace
} // namespace kolomir
