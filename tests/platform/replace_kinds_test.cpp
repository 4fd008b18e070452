// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a replace does with each kind of thing a player's path can name on a POSIX system: links,
// pipes, devices, hard links, read-only files and folders, sticky folders, other owners' files,
// another file system, a disk too small for two copies.

#include "platform/replace_file.h"
#include "replace_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace kolomir {
namespace {

namespace fs = std::filesystem;
using test::Entries;
using test::Held;

// The two contents differ in length as well as in text, 14 bytes against 27, so a file that holds
// a mix of them, or a new content cut short, equals neither.
const std::string kOld = "7: 45\n8: 3 12\n";
const std::string kNew = "1: 23\n2: 4 5 6\n3: 7 8 9 10\n";
// Plain numbers, so that no lookup in the system's user database is needed.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// Asks for the effective user, which is the one AsUser changes: while an AsUser for another user
// is alive, this gives false.
bool Root() {
    return ::geteuid() == 0;
}

// As root, the replace runs as another user for a while: a player who owns neither the folder
// nor the file, which root, who may do anything, cannot show.
class AsUser {
public:
    // The user is switched last: once root is given up, the system would refuse the two group
    // calls. The supplementary groups are emptied because one left over from root could still open
    // a file to the other user.
    AsUser(uid_t uid, gid_t gid) {
        EXPECT_EQ(::setgroups(0, nullptr), 0);
        EXPECT_EQ(::setegid(gid), 0);
        EXPECT_EQ(::seteuid(uid), 0);
    }
    // The way back runs in the opposite order. seteuid left the saved user id at root, so the
    // first call is allowed, and it brings back the privilege the two group calls need. The
    // supplementary groups become group 0 alone, whatever they were before.
    ~AsUser() {
        static_cast<void>(::seteuid(0));
        static_cast<void>(::setegid(0));
        const gid_t root = 0;
        static_cast<void>(::setgroups(1, &root));
    }
    // The ids belong to the whole process, so a copy's end would bring root back while the first
    // object still counts on being the other user.
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;
};

// Uses lstat, so a symbolic link is described itself and not the file it leads to. When the call
// fails, the test is marked as failed and the zeroed struct is returned.
struct stat StatOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

// The mode is set after the owner because a change of owner may clear the set-user-ID and
// set-group-ID bits, which would spoil a mode such as 06755.
void Own(const fs::path& path, uid_t uid, gid_t gid, mode_t mode) {
    ASSERT_EQ(::lchown(path.c_str(), uid, gid), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

// What one replace came to. The test body fills exactly one of the two: `replaced` when the call
// returns, `error` when it throws a ReplaceError.
struct Outcome {
    std::optional<Replaced> replaced;
    std::optional<ReplaceError> error;
};

// One row of the table below. `make` runs before the replace and `check` after it, both as the
// user the test was started by; only the replace between them may run as nobody.
struct Kind {
    const char* name;
    /// Makes "report.txt" in the folder, and whatever it needs.
    std::function<void(const fs::path& folder)> make;
    /// Checks the folder after the replace.
    std::function<void(const fs::path& folder, const Outcome& outcome)> check;
    // The rows set these three flags by position: `true, true` means as nobody and with the
    // read-only file agreed to, `false, false, true` means only that root is needed. A field put
    // in before or between them would shift the meaning of every row that gives flags.
    bool asNobody = false; ///< the replace runs as the user nobody (root only)
    bool readOnlyAgreed = false;
    // For rows that need root only to prepare the folder, such as making a device or giving a file
    // to a foreign owner; `asNobody` asks for root by itself.
    bool needsRoot = false;
};

// GoogleTest finds this by the argument's type and shows the row's name in place of its raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// `file` is where the new content must end up, which for a link is the file it leads to and not
// the path that was given to the replace.
void ExpectReplaced(const Outcome& outcome, const fs::path& file) {
    ASSERT_FALSE(outcome.error) << outcome.error->what();
    EXPECT_EQ(Held(test::Utf8(file)), kNew);
}

// The ASSERT comes first because the next line reads the error, which is there only after a
// refusal.
void ExpectRefused(const Outcome& outcome, ReplaceProblem problem) {
    ASSERT_TRUE(outcome.error) << "replaced";
    EXPECT_EQ(outcome.error->Problem(), problem) << outcome.error->what();
}

// read_symlink gives the text stored in the link without following it, so a relative link is
// compared with the same relative text. A replace that renamed its new file over the link would
// leave a regular file here and fail the first check.
void ExpectLink(const fs::path& link, const fs::path& leadsTo) {
    EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(fs::read_symlink(link), leadsTo);
}

class Kinds : public ::testing::TestWithParam<Kind> {};

// Each row goes through the same steps: prepare the folder, list it, replace "report.txt", put the
// environment back, let the row check the outcome, and compare the listing.
TEST_P(Kinds, AreReplacedAsThePlayerMeantOrRefused) {
    const Kind& kind = GetParam();
    if ((kind.needsRoot || kind.asNobody) && !Root())
        GTEST_SKIP() << "needs root, to own files as two users";
    test::TempDir top;
    // Open to the other user, as a player's home is to himself.
    fs::permissions(top.Path(), fs::perms::all);
    // The case gets a folder below the top one, so that it can change this folder's owner and mode
    // while the way to it stays open.
    const fs::path folder = top.Path() / "folder";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);
    // The system's place for temporary files is moved here for the replace, so that a copy left
    // there would be seen. It lies outside `folder`, and it is open to all because the replace may
    // run as nobody.
    const fs::path temporary = top.Path() / "tmp";
    fs::create_directory(temporary);
    fs::permissions(temporary, fs::perms::all);
    const char* const oldTmp = std::getenv("TMPDIR");
    // The text is copied before setenv, which may make the pointer from getenv invalid. Afterwards
    // `oldTmp` only tells whether the variable was set, so that one set to nothing is restored as
    // empty and one not set is removed again.
    const std::string keptTmp = oldTmp ? oldTmp : "";
    ::setenv("TMPDIR", temporary.c_str(), 1);
    kind.make(folder);
    // Listed after `make`, so that links, targets and second names the row itself put there count
    // as expected.
    const std::set<std::string> before = Entries(folder);

    Outcome outcome;
    {
        // The optional makes the switch of user depend on the row. It ends with this block, also
        // when the replace throws, so the checks below run as the starting user again and can read
        // what nobody may not.
        std::optional<AsUser> user;
        if (kind.asNobody)
            user.emplace(kNobody, kNoGroup);
        ReplaceOptions options;
        options.replaceReadOnly = kind.readOnlyAgreed;
        // Only a ReplaceError is an outcome to check; an exception of another type leaves the test
        // body and fails the test.
        try {
            outcome.replaced = test::Replace(test::Utf8(folder / "report.txt"), kNew, options);
        } catch (const ReplaceError& error) {
            outcome.error = error;
        }
    }
    if (oldTmp)
        ::setenv("TMPDIR", keptTmp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    // The error names the path as the caller gave it, even when a link led elsewhere; the rows for
    // links look for the place it led to in `Other()`.
    if (outcome.error) {
        EXPECT_EQ(outcome.error->Path(), test::Utf8(folder / "report.txt"));
    }
    kind.check(folder, outcome);
    // Nothing of the replace stays behind: no temporary file, no copy of the old content.
    EXPECT_EQ(Entries(folder), before);
    EXPECT_TRUE(Entries(temporary).empty());
}

const Kind kKinds[] = {
    {"RegularFile",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         // 0640 differs from the 0644 a new file gets under the common umask of 022, so a mode
         // that was not carried over shows.
         Own(folder / "report.txt", 0, 0, 0640);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "report.txt");
         // The mask drops the file type and keeps the permission, set-id and sticky bits: a
         // regular file's 0100640 becomes 0640.
         EXPECT_EQ(StatOf(folder / "report.txt").st_mode & 07777, 0640u);
         EXPECT_FALSE(outcome.replaced->inPlace);
         EXPECT_TRUE(outcome.replaced->ownerKept);
     }},
    {"SymlinkToAFile",
     [](const fs::path& folder) {
         std::ofstream(folder / "target.txt") << kOld;
         fs::create_symlink("target.txt", folder / "report.txt");
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "target.txt");
         ExpectLink(folder / "report.txt", "target.txt");
         EXPECT_EQ(outcome.replaced->target, test::Utf8(folder / "target.txt"));
     }},
    {"ChainOfLinksIntoASubfolder",
     [](const fs::path& folder) {
         fs::create_directory(folder / "sub");
         std::ofstream(folder / "sub" / "target.txt") << kOld;
         fs::create_symlink("target.txt", folder / "sub" / "link.txt");
         // Each relative link counts from the folder it stands in: "report.txt" leads to
         // "sub/link.txt", whose "target.txt" means "sub/target.txt". Taken from the upper folder
         // instead, it would make a new "target.txt" there, and the listing would show it.
         fs::create_symlink("sub/link.txt", folder / "report.txt");
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "sub" / "target.txt");
         ExpectLink(folder / "report.txt", "sub/link.txt");
         ExpectLink(folder / "sub" / "link.txt", "target.txt");
         EXPECT_EQ(Entries(folder / "sub"), (std::set<std::string>{"link.txt", "target.txt"}));
     }},
    {"DanglingLinkGetsItsFile",
     [](const fs::path& folder) {
         fs::create_directory(folder / "sub");
         // The file is missing but its folder exists, so the replace can create "sub/made.txt"
         // through the link.
         fs::create_symlink("sub/made.txt", folder / "report.txt");
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "sub" / "made.txt");
         ExpectLink(folder / "report.txt", "sub/made.txt");
     }},
    {"DanglingLinkIntoAMissingFolder",
     [](const fs::path& folder) { fs::create_symlink("missing/made.txt", folder / "report.txt"); },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectRefused(outcome, ReplaceProblem::Failed);
         EXPECT_EQ(outcome.error->Failure(), FileFailure::NotFound);
         ExpectLink(folder / "report.txt", "missing/made.txt");
     }},
    {"LinkToAFolder",
     [](const fs::path& folder) {
         fs::create_directory(folder / "sub");
         fs::create_symlink("sub", folder / "report.txt");
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectRefused(outcome, ReplaceProblem::IsFolder);
         EXPECT_EQ(outcome.error->Other(), test::Utf8(folder / "sub"));
         ExpectLink(folder / "report.txt", "sub");
         EXPECT_TRUE(Entries(folder / "sub").empty());
     }},
    {"Folder", [](const fs::path& folder) { fs::create_directory(folder / "report.txt"); },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectRefused(outcome, ReplaceProblem::IsFolder);
         EXPECT_TRUE(fs::is_directory(folder / "report.txt"));
     }},
    {"Fifo",
     [](const fs::path& folder) { ASSERT_EQ(::mkfifo((folder / "report.txt").c_str(), 0644), 0); },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectRefused(outcome, ReplaceProblem::NotAFile);
         EXPECT_TRUE(fs::is_fifo(folder / "report.txt"));
     }},
    // A device of the test's own, which a replace that took it for a file could only harm in the
    // test's folder: the same device as /dev/null.
    {"LinkToADevice",
     [](const fs::path& folder) {
         // Making a device node takes root's privilege, which is why this row sets `needsRoot`.
         ASSERT_EQ(::mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
         fs::create_symlink("null", folder / "report.txt");
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectRefused(outcome, ReplaceProblem::NotAFile);
         EXPECT_EQ(outcome.error->Other(), test::Utf8(folder / "null"));
         ExpectLink(folder / "report.txt", "null");
         EXPECT_TRUE(fs::is_character_file(folder / "null"));
     },
     false, false, true},
    {"Socket",
     [](const fs::path& folder) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = (folder / "report.txt").string();
         // Strictly less, so that at least one zero byte of the cleared address remains to end the
         // path.
         ASSERT_LT(path.size(), sizeof(address.sun_path));
         path.copy(address.sun_path, path.size());
         // It is bind that makes the entry in the folder, and closing the descriptor does not
         // remove it.
         ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
         ::close(fd);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectRefused(outcome, ReplaceProblem::NotAFile);
         EXPECT_TRUE(fs::is_socket(folder / "report.txt"));
     }},
    {"LinkLoop",
     [](const fs::path& folder) { fs::create_symlink("report.txt", folder / "report.txt"); },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectRefused(outcome, ReplaceProblem::Failed);
         // The link leads to itself, so the system gives up following it with ELOOP, and the error
         // must carry that code.
         EXPECT_EQ(outcome.error->Code(), unsigned(ELOOP));
         ExpectLink(folder / "report.txt", "report.txt");
     }},
    {"HardLinked",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         // Both names share one file. A rename would give "report.txt" a new file and leave the
         // old content under "other-name.txt", so the content has to be written in place, and the
         // link count stays at 2.
         fs::create_hard_link(folder / "report.txt", folder / "other-name.txt");
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "report.txt");
         EXPECT_EQ(Held(test::Utf8(folder / "other-name.txt")), kNew);
         EXPECT_EQ(fs::hard_link_count(folder / "report.txt"), 2u);
         EXPECT_TRUE(outcome.replaced->inPlace);
     }},
    {"ReadOnlyFileAsksFirst",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         // Root may write to a file whatever its mode, so under root the refusal cannot come from
         // a failed open: the replace has to look at the mode itself.
         Own(folder / "report.txt", 0, 0, 0444);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectRefused(outcome, ReplaceProblem::ReadOnly);
         EXPECT_EQ(Held(test::Utf8(folder / "report.txt")), kOld);
     }},
    {"ReadOnlyFileOnceAgreed",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         Own(folder / "report.txt", 0, 0, 0444);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "report.txt");
         EXPECT_EQ(StatOf(folder / "report.txt").st_mode & 07777, 0444u);
     },
     false, true},
    {"SetUserAndGroupIdBitsAreNotCopied",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         Own(folder / "report.txt", 0, 0, 06755);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "report.txt");
         // 06755 loses the set-user-ID bit 04000 and the set-group-ID bit 02000, which leaves
         // 0755.
         EXPECT_EQ(StatOf(folder / "report.txt").st_mode & 07777, 0755u);
     }},
    {"AnotherOwnerAndGroupAreKept",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         // The two ids differ from each other and from root's, so a swapped pair or an owner not
         // carried over shows.
         Own(folder / "report.txt", 1234, 5678, 0640);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "report.txt");
         const struct stat info = StatOf(folder / "report.txt");
         EXPECT_EQ(info.st_uid, 1234u);
         EXPECT_EQ(info.st_gid, 5678u);
         EXPECT_EQ(info.st_mode & 07777, 0640u);
         EXPECT_TRUE(outcome.replaced->ownerKept);
     },
     false, false, true},
    {"ReadOnlyFolderWithAWritableFile",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         Own(folder / "report.txt", kNobody, kNoGroup, 0644);
         // Nobody may write to the file but can create nothing beside it, so a new file to rename
         // is out of the question and writing in place is the one way left.
         Own(folder, 0, 0, 0555);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "report.txt");
         EXPECT_TRUE(outcome.replaced->inPlace);
         EXPECT_EQ(StatOf(folder / "report.txt").st_uid, kNobody);
     },
     true},
    {"StickyFolderAnotherUsersWritableFile",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         Own(folder / "report.txt", 0, 0, 0666);
         // In a sticky folder anyone may create a file, but only the file's owner, the folder's
         // owner or root may rename over it. Nobody is none of these, while the file's mode 0666
         // lets him write to it in place.
         Own(folder, 0, 0, 01777);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "report.txt");
         EXPECT_TRUE(outcome.replaced->inPlace);
         EXPECT_EQ(StatOf(folder / "report.txt").st_uid, 0u);
     },
     true},
    {"AnotherUsersFileInMyFolderIsMineAfterwards",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         Own(folder / "report.txt", 0, 0, 0666);
         // Nobody owns the folder, so the rename over root's file is allowed. The new file belongs
         // to its maker, who has no right to give it to root, and the result must say that the
         // owner was not kept.
         Own(folder, kNobody, kNoGroup, 0755);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "report.txt");
         EXPECT_FALSE(outcome.replaced->inPlace);
         EXPECT_FALSE(outcome.replaced->ownerKept);
         EXPECT_EQ(StatOf(folder / "report.txt").st_uid, kNobody);
     },
     true},
    {"MyReadOnlyFileAsksFirst",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         Own(folder / "report.txt", kNobody, kNoGroup, 0444);
         // The rename needs write permission on the folder alone, so the system would let it pass
         // over the read-only file; the question comes from the replace and not from the system.
         Own(folder, kNobody, kNoGroup, 0755);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectRefused(outcome, ReplaceProblem::ReadOnly);
         EXPECT_EQ(Held(test::Utf8(folder / "report.txt")), kOld);
     },
     true},
    {"MyReadOnlyFileOnceAgreed",
     [](const fs::path& folder) {
         std::ofstream(folder / "report.txt") << kOld;
         Own(folder / "report.txt", kNobody, kNoGroup, 0444);
         Own(folder, kNobody, kNoGroup, 0755);
     },
     [](const fs::path& folder, const Outcome& outcome) {
         ExpectReplaced(outcome, folder / "report.txt");
         EXPECT_EQ(StatOf(folder / "report.txt").st_mode & 07777, 0444u);
         EXPECT_TRUE(outcome.replaced->ownerKept);
     },
     true, true},
    {"ANewFileInAReadOnlyFolder", [](const fs::path& folder) { Own(folder, 0, 0, 0555); },
     [](const fs::path&, const Outcome& outcome) {
         // There is no old file to write in place, so the refusal to create one in the folder ends
         // the replace.
         ExpectRefused(outcome, ReplaceProblem::Failed);
         EXPECT_EQ(outcome.error->Failure(), FileFailure::AccessDenied);
     },
     true},
};

// GoogleTest builds the test names from the row names, which therefore must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Paths, Kinds, ::testing::ValuesIn(kKinds),
                         [](const auto& run) { return std::string(run.param.name); });

// A small file system of its own, mounted for the test.
class SmallDisk {
public:
    // `size` is handed to tmpfs as its mount options, for example "size=1m". A mount that fails is
    // only remembered, so that the test can skip itself through `Mounted()`.
    explicit SmallDisk(const fs::path& at, const char* size) : at_(at) {
        fs::create_directory(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, size) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount(at_.c_str());
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return mounted_; }

private:
    fs::path at_;
    bool mounted_ = false;
};

// The link leads onto another file system: the new file is written beside the file it leads to,
// so that the last step is a rename within one file system.
TEST(ReplaceKinds, ALinkIntoAnotherFileSystem) {
    if (!Root())
        GTEST_SKIP() << "needs root, to mount a file system";
    test::TempDir top;
    // Declared after `top`, so it is destroyed first: the file system is unmounted before the
    // temporary folder around it goes.
    const SmallDisk disk(top.Path() / "other", "size=1m");
    if (!disk.Mounted())
        GTEST_SKIP() << "this system lets no file system be mounted";
    std::ofstream(top.Path() / "other" / "target.txt") << kOld;
    fs::create_symlink(top.Path() / "other" / "target.txt", top.Path() / "report.txt");
    const Replaced replaced = test::Replace(test::Utf8(top.Path() / "report.txt"), kNew);
    EXPECT_EQ(Held(test::Utf8(top.Path() / "other" / "target.txt")), kNew);
    ExpectLink(top.Path() / "report.txt", top.Path() / "other" / "target.txt");
    EXPECT_EQ(Entries(top.Path() / "other"), std::set<std::string>{"target.txt"});
    // A write in place would leave the same content behind; this shows that the new file was
    // renamed over the target.
    EXPECT_FALSE(replaced.inPlace);
}

// 600 KB over 600 KB on a disk of 1 MB: room for the new file, not for both. The old one is
// kept until the new one is whole, so the replace is refused, and nothing is lost; one that
// fits is written.
TEST(ReplaceKinds, ADiskWithRoomForTheNewFileButNotForBoth) {
    if (!Root())
        GTEST_SKIP() << "needs root, to mount a file system";
    test::TempDir top;
    const SmallDisk disk(top.Path() / "small", "size=1m");
    if (!disk.Mounted())
        GTEST_SKIP() << "this system lets no file system be mounted";
    const std::string path = test::Utf8(top.Path() / "small" / "report.txt");
    // 600 << 10 is 614400 bytes. Two such files take 1228800, more than the 1048576 of the disk,
    // while one alone fits.
    const std::string old(600 << 10, 'o');
    std::ofstream(path, std::ios::binary) << old;
    // Both passes use the same old file, so the second one also relies on the first having left it
    // whole and freed the room it took.
    for (const bool sizeGiven : {true, false}) {
        const std::string big(600 << 10, 'n');
        ReplaceOptions options;
        if (sizeGiven)
            options.size = big.size();
        try {
            test::Replace(path, big, options, {}, 64 << 10);
            ADD_FAILURE() << "replaced on a disk without room";
        } catch (const ReplaceError& error) {
            EXPECT_EQ(error.Problem(), ReplaceProblem::DiskFull);
            // Without the size given beforehand, the shortage shows only at a write, so the
            // figures are checked just for the case where the full need is known.
            if (sizeGiven) {
                EXPECT_EQ(error.Needed(), big.size());
                EXPECT_LT(error.Available(), big.size());
            }
        }
        // Compared inside EXPECT_TRUE, so that a failure does not print 600 KB of letters.
        EXPECT_TRUE(Held(path) == old) << "size given " << sizeGiven;
        EXPECT_EQ(Entries(top.Path() / "small"), std::set<std::string>{"report.txt"});
    }
    // 307200 bytes beside the old 614400 make 921600, which fits on the disk. The room would be
    // too small if a refused attempt above had left its part behind.
    const std::string small(300 << 10, 's');
    test::Replace(path, small, {}, {}, 64 << 10);
    EXPECT_TRUE(Held(path) == small);
}

} // namespace
} // namespace kolomir
