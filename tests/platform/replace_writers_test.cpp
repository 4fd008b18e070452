// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two Kolomir programs at one file, the room a replace asks for, and what a new file must keep of
// the old one besides its bytes.

#include "platform/reading_lock.h"
#include "platform/replace_file.h"
#include "replace_support.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/xattr.h>
#endif

namespace kolomir {
namespace {

using test::Entries;
using test::Held;

const std::string kStart = "1 5 12 18 33 40 41\n";
const std::string kFirst = "2 3 7 19 22 31 45\n";
const std::string kSecond = "3 1 2 3 4 44 45\n";

// A guard against a hang only: nothing here waits for time to pass.
constexpr auto kHangGuard = std::chrono::seconds(60);

// A latch a thread waits at until another lets it go.
class Latch {
public:
    void Release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    bool Wait() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kHangGuard, [this] { return released_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
};

// A writer as the history's is: the lock, the read the new content is based on, and the line
// added to what was read, with the old file kept as the backup.
void AddLine(const std::string& path, const std::string& line, const ReplaceCalls& calls,
             const std::function<void()>& afterRead = {}) {
    const FileLock lock = WritingLock(path, calls.lock);
    const std::optional<std::string> read = Held(path);
    ASSERT_TRUE(read);
    if (afterRead)
        afterRead();
    ReplaceOptions options;
    options.lockHeld = true;
    options.keepBackup = true;
    options.expected = ContentStamp::Of(*read);
    test::Replace(path, *read + line, options, calls);
}

// Which file the path names. On Windows the lock is the path's, not the file's: always the same.
std::uint64_t FileId(const std::string& path) {
#ifdef _WIN32
    static_cast<void>(path);
    return 0;
#else
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? std::uint64_t(info.st_ino) : 0;
#endif
}

struct Writers {
    const char* name;
    bool hardLink = false; ///< written in place
};

void PrintTo(const Writers& writers, std::ostream* out) {
    *out << writers.name;
}

class TwoWriters : public ::testing::TestWithParam<Writers> {};

// The first writer stops at each of its steps in turn (0: right after its read) while a second
// one starts: until the first's new content is in place, the second waits for it; then it reads
// what the first wrote and adds to it. Both lines are in the file, the backup is the file
// between the two, and nothing else is left.
TEST_P(TwoWriters, TheSecondWaitsAndAddsAfterTheFirst) {
    const Writers& writers = GetParam();
    for (int stopAt = 0;; ++stopAt) {
        SCOPED_TRACE("the first stopped at step " + std::to_string(stopAt));
        test::TempDir folder;
        const std::string path = folder.Write("6x45.txt", kStart);
        if (writers.hardLink)
            std::filesystem::create_hard_link(folder.Path() / "6x45.txt",
                                              folder.Path() / "other-name.txt");
        Latch stopped;
        Latch goOn;
        int taken = 0;
        // A new file had taken the name when the first stopped: the lock the first holds is
        // on the old one, and the second has nothing to wait for.
        bool renamedWhenStopped = false;
        ReplaceCalls first;
        const std::uint64_t fileId = FileId(path);
        first.fault = [&](ReplaceStep) -> unsigned long {
            if (++taken == stopAt) {
                renamedWhenStopped = FileId(path) != fileId;
                stopped.Release();
                EXPECT_TRUE(goOn.Wait());
            }
            return 0;
        };
        const auto stopAfterRead = [&] {
            if (stopAt == 0) {
                stopped.Release();
                EXPECT_TRUE(goOn.Wait());
            }
        };
        std::atomic<bool> firstDone{false};
        std::thread firstWriter([&] {
            AddLine(path, kFirst, first, stopAfterRead);
            firstDone = true;
            stopped.Release();
        });
        ASSERT_TRUE(stopped.Wait());
        const bool firstStopped = !firstDone;

        bool waited = false;
        ReplaceCalls second;
        second.lock.waiting = [&] {
            waited = true;
            goOn.Release();
        };
        std::thread secondWriter([&] { AddLine(path, kSecond, second); });
        secondWriter.join();
        goOn.Release();
        firstWriter.join();

        EXPECT_EQ(waited, firstStopped && !renamedWhenStopped);
        EXPECT_EQ(Held(path), kStart + kFirst + kSecond);
        EXPECT_EQ(Held(path + ".bak"), kStart + kFirst);
        std::set<std::string> expected = {"6x45.txt", "6x45.txt.bak"};
        if (writers.hardLink)
            expected.insert("other-name.txt");
        EXPECT_EQ(Entries(folder.Path()), expected);
        if (!firstStopped)
            break;
    }
}

std::vector<Writers> WriterCases() {
    std::vector<Writers> cases = {{"Renamed"}};
#ifndef _WIN32
    cases.push_back({"InPlace", true});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Ways, TwoWriters, ::testing::ValuesIn(WriterCases()),
                         [](const auto& run) { return std::string(run.param.name); });

// A writer that waits longer than it may gives up with the problem named, and writes nothing.
TEST(TwoWriters, TheSecondGivesUpWhenTheFirstHoldsTooLong) {
    test::TempDir folder;
    const std::string path = folder.Write("report.txt", kStart);
    const FileLock held = WritingLock(path);
    ReplaceCalls calls;
    calls.lock.wait = std::chrono::milliseconds(0);
    std::optional<ReplaceProblem> problem;
    // Another thread, as a lock is its taker's on some systems, however often he takes it.
    std::thread second([&] {
        try {
            test::Replace(path, kFirst, {}, calls);
        } catch (const ReplaceError& error) {
            problem = error.Problem();
            EXPECT_EQ(error.Path(), path);
        }
    });
    second.join();
    EXPECT_EQ(problem, ReplaceProblem::Busy);
    EXPECT_EQ(Held(path), kStart);
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"report.txt"});
}

struct Room {
    const char* name;
    std::size_t before = 0; ///< the old file's size
    std::size_t after = 0;  ///< the new content's
    bool keepBackup = false;
    bool hardLink = false;
    std::uint64_t needed = 0;
};

void PrintTo(const Room& room, std::ostream* out) {
    *out << room.name;
}

class RoomNeeded : public ::testing::TestWithParam<Room> {};

// A full disk names all the room the replace needs at once: the new content beside the old, the
// backup's copy of the old, and written in place what the file grows by and the journal.
TEST_P(RoomNeeded, IsToldWhole) {
    const Room& room = GetParam();
    test::TempDir folder;
    const std::string path = folder.Write("report.txt", std::string(room.before, 'o'));
    if (room.hardLink)
        std::filesystem::create_hard_link(folder.Path() / "report.txt",
                                          folder.Path() / "other-name.txt");
    ReplaceCalls calls;
    // The first claim of room or copy of the old content meets the full disk.
    calls.fault = [](ReplaceStep step) -> unsigned long {
        return step == ReplaceStep::Reserve || step == ReplaceStep::Copy ? test::kDiskFull : 0;
    };
    ReplaceOptions options;
    options.keepBackup = room.keepBackup;
    options.size = room.after;
    try {
        test::Replace(path, std::string(room.after, 'n'), options, calls);
        ADD_FAILURE() << "a full disk passed for success";
    } catch (const ReplaceError& error) {
        EXPECT_EQ(error.Problem(), ReplaceProblem::DiskFull);
        EXPECT_EQ(error.Needed(), room.needed);
    }
    EXPECT_EQ(Held(path), std::string(room.before, 'o'));
}

std::vector<Room> RoomCases() {
    std::vector<Room> cases = {
        {.name = "New", .before = 3000, .after = 5000, .needed = 5000},
#ifndef _WIN32
        // Windows keeps the backup by renaming the old file: it takes no room.
        {.name = "NewAndBackup", .before = 3000, .after = 5000, .keepBackup = true, .needed = 8000},
        {.name = "InPlaceGrowing", .before = 3000, .after = 5000, .hardLink = true, .needed = 5000},
        {.name = "InPlaceShrinking",
         .before = 5000,
         .after = 3000,
         .hardLink = true,
         .needed = 5000},
        {.name = "InPlaceAndBackup",
         .before = 3000,
         .after = 5000,
         .keepBackup = true,
         .hardLink = true,
         .needed = 8000},
#endif
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Ways, RoomNeeded, ::testing::ValuesIn(RoomCases()),
                         [](const auto& run) { return std::string(run.param.name); });

#ifndef _WIN32
// An access control list as Linux keeps it in system.posix_acl_access: a version, then entries
// of a tag, permissions and an id, in the order of their tags.
std::string Acl(std::initializer_list<std::array<std::uint32_t, 3>> entries) {
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += char((value >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return bytes;
}

constexpr std::uint32_t kUserObj = 0x01, kUser = 0x02, kGroupObj = 0x04, kMask = 0x10,
                        kOther = 0x20, kNoId = 0xFFFFFFFF;

// A history that its owner and one other user may write, and its group may not even read.
const std::string kSharedAcl = Acl({{kUserObj, 6, kNoId},
                                    {kUser, 6, 65534},
                                    {kGroupObj, 0, kNoId},
                                    {kMask, 6, kNoId},
                                    {kOther, 0, kNoId}});

std::map<std::string, std::string> Attributes(const std::string& path) {
    std::map<std::string, std::string> attributes;
    std::string names(4096, '\0');
    const ssize_t length = ::listxattr(path.c_str(), names.data(), names.size());
    for (std::size_t at = 0; length > 0 && at < std::size_t(length);) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        std::string value(4096, '\0');
        const ssize_t size = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        value.resize(size < 0 ? 0 : std::size_t(size));
        attributes[name] = value;
    }
    return attributes;
}

struct Kept {
    const char* name;
    bool failAttributes = false; ///< the new file cannot be given them
    bool inPlace = false;        ///< so the file is written in place
};

void PrintTo(const Kept& kept, std::ostream* out) {
    *out << kept.name;
}

class AttributesKept : public ::testing::TestWithParam<Kept> {};

// The new file, and the backup, let in whom the old one let in and nobody else: its access list
// and its other extended attributes are theirs, or the file is written in place, which keeps
// them.
TEST_P(AttributesKept, OnTheNewFileAndTheBackup) {
    const Kept& kept = GetParam();
    test::TempDir folder;
    const std::string path = folder.Write("6x45.txt", kStart);
    const std::string note = "player's note";
    if (::setxattr(path.c_str(), "user.kolomir.note", note.data(), note.size(), 0) != 0 ||
        ::setxattr(path.c_str(), "system.posix_acl_access", kSharedAcl.data(), kSharedAcl.size(),
                   0) != 0)
        GTEST_SKIP() << "no extended attributes or access lists here: " << std::strerror(errno);
    const std::map<std::string, std::string> before = Attributes(path);
    struct stat old {};
    ASSERT_EQ(::stat(path.c_str(), &old), 0);
    // A folder whose default list would give a new file more than the old one had.
    const std::string folderAcl =
        Acl({{kUserObj, 7, kNoId}, {kGroupObj, 7, kNoId}, {kMask, 7, kNoId}, {kOther, 7, kNoId}});
    ASSERT_EQ(::setxattr(folder.Path().c_str(), "system.posix_acl_default", folderAcl.data(),
                         folderAcl.size(), 0),
              0);

    ReplaceCalls calls;
    if (kept.failAttributes)
        calls.fault = [](ReplaceStep step) -> unsigned long {
            return step == ReplaceStep::Attributes ? EPERM : 0;
        };
    ReplaceOptions options;
    options.keepBackup = true;
    const Replaced replaced = test::Replace(path, kStart + kFirst, options, calls);

    EXPECT_EQ(replaced.inPlace, kept.inPlace);
    EXPECT_EQ(Held(path), kStart + kFirst);
    EXPECT_EQ(Attributes(path), before);
    struct stat now {};
    ASSERT_EQ(::stat(path.c_str(), &now), 0);
    EXPECT_EQ(now.st_mode & 07777, old.st_mode & 07777);
    // A backup that cannot have them is its owner's alone.
    if (kept.failAttributes) {
        struct stat backup {};
        ASSERT_EQ(::stat((path + ".bak").c_str(), &backup), 0);
        EXPECT_EQ(backup.st_mode & 077, 0u);
    } else {
        EXPECT_EQ(Attributes(path + ".bak"), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, AttributesKept,
                         ::testing::Values(Kept{"Renamed"},
                                           Kept{"InPlaceWhenANewFileCannotHaveThem", true, true}),
                         [](const auto& run) { return std::string(run.param.name); });
#endif

} // namespace
} // namespace kolomir
