// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed in the middle of a replace, at each of its steps in turn and at a moment of
// the system's choosing: the file then holds the old content or the new, whole, and the next
// replace in the folder removes what the killed one left.

#include "platform/reading_lock.h"
#include "platform/replace_file.h"
#include "replace_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace kolomir {
namespace {

using test::Entries;
using test::Held;

// Large enough to take many writes, and different in every block, so that a mix shows.
std::string Content(char letter, std::size_t size) {
    std::string content;
    for (std::size_t line = 0; content.size() < size; ++line)
        content += letter + std::to_string(line) + "\n";
    return content;
}

const std::string kOld = Content('o', 200 << 10);
const std::string kNew = Content('n', 300 << 10);

// A killed program leaves what it wrote in the system's cache, which the disk gets in time: its
// syncs, which only a crash of the whole system would need, would only make the test slow.
ReplaceCalls NoSync() {
    ReplaceCalls calls;
    calls.sync = [](std::intptr_t) { return 0ul; };
    return calls;
}

/// Runs the replace in a child process that waits at its `stopAt`-th step (0: at its first
/// write, going on with the rest) and is killed there. True when the child was killed, false
/// when it ended before that step.
bool KillDuringReplace(const std::string& path, const ReplaceOptions& options, int stopAt) {
    int reached[2];
    if (::pipe(reached) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(reached[0]);
        int taken = 0;
        bool told = false;
        ReplaceCalls calls = NoSync();
        calls.fault = [&](ReplaceStep step) -> unsigned long {
            ++taken;
            const bool here = stopAt == 0 ? step == ReplaceStep::Write && !told : taken == stopAt;
            if (here) {
                told = true;
                const char mark = 'k';
                static_cast<void>(::write(reached[1], &mark, 1));
                while (stopAt != 0)
                    ::pause();
            }
            return 0;
        };
        try {
            test::Replace(path, kNew, options, calls, 16 << 10);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(reached[1]);
    char mark = 0;
    const bool killed = ::read(reached[0], &mark, 1) == 1;
    if (killed)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(reached[0]);
    return killed && WIFSIGNALED(status);
}

struct Crash {
    const char* name;
    bool keepBackup = false;
    bool hardLink = false;
};

void PrintTo(const Crash& crash, std::ostream* out) {
    *out << crash.name;
}

class KilledReplace : public ::testing::TestWithParam<Crash> {};

TEST_P(KilledReplace, LeavesTheOldContentOrTheNewAndNothingTheNextReplaceKeeps) {
    const Crash& crash = GetParam();
    ReplaceOptions options;
    options.keepBackup = crash.keepBackup;
    // Step 0 is the kill at a moment of the system's choosing, while the writes go on.
    for (int stopAt = 0;; ++stopAt) {
        SCOPED_TRACE("killed at step " + std::to_string(stopAt));
        test::TempDir folder;
        const std::string path = folder.Write("report.txt", kOld);
        if (crash.hardLink)
            std::filesystem::create_hard_link(folder.Path() / "report.txt",
                                              folder.Path() / "other-name.txt");
        const bool killed = KillDuringReplace(path, options, stopAt);
        // Written in place, the file may be half written until the next read puts the old
        // content back from the journal; renamed, it never is.
        static_cast<void>(ReadingLock(path));
        const bool restored = !TakeRestoredFiles().empty();
        EXPECT_TRUE(!restored || crash.hardLink);
        const std::optional<std::string> held = Held(path);
        ASSERT_TRUE(held);
        EXPECT_TRUE(*held == kOld || *held == kNew) << held->size() << " bytes";
        if (restored) {
            EXPECT_EQ(*held, kOld);
        }
        if (crash.keepBackup) {
            const std::optional<std::string> backup = Held(path + ".bak");
            EXPECT_TRUE(!backup || *backup == kOld);
        }

        test::Replace(path, "after\n", options, NoSync());
        EXPECT_EQ(Held(path), "after\n");
        for (const std::string& name : Entries(folder.Path())) {
            const bool expected = name == "report.txt" ||
                                  (crash.keepBackup && name == "report.txt.bak") ||
                                  (crash.hardLink && name == "other-name.txt");
            EXPECT_TRUE(expected) << name << " left";
        }
        if (!killed && stopAt > 0)
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Replaces, KilledReplace,
                         ::testing::Values(Crash{"OverContent"}, Crash{"KeepingTheBackup", true},
                                           Crash{"InPlace", false, true},
                                           Crash{"InPlaceKeepingTheBackup", true, true}),
                         [](const auto& run) { return std::string(run.param.name); });

} // namespace
} // namespace kolomir
