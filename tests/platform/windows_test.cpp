// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What only Windows has: its error codes, files locked by other programs, names it cannot hold,
// version resources.

#include "platform/file_error.h"
#include "platform/input_file.h"
#include "platform/read_version.h"
#include "platform/replace_file.h"
#include "replace_support.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <windows.h>

namespace kolomir {
namespace {

// Checks the platform layer against Windows itself: error codes become failures and texts, and
// files are opened, replaced or asked for their version under conditions the tests set up with
// Win32 calls. OpenFailure and ReplaceProblemOf turn a thrown FileError or ReplaceError into its
// reason and give nullopt on success, so one call can be compared before and after a lock is
// released. An exception of another type passes through them and fails the test. The test process
// plays the other program itself, since Windows applies sharing modes to each handle, even within
// one process.
std::optional<FileFailure> OpenFailure(const std::string& path) {
    try {
        InputFile file(path);
    } catch (const FileError& error) {
        return error.Failure();
    }
    return std::nullopt;
}

TEST(WindowsFileError, GivesTheFailuresAndTextsOfTheOtherSystems) {
    // Several codes may share one failure: a missing folder counts as a bad name, not as a missing
    // file, and a sharing violation reads as denied access. A code without a text of its own shows
    // its number, as ERROR_CRC, which is 23, gives "I/O error 23".
    const struct {
        unsigned long code;
        FileFailure failure;
        const char* text;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, FileFailure::NotFound, "File not found"},
        {ERROR_PATH_NOT_FOUND, FileFailure::BadName, "Invalid filename"},
        {ERROR_INVALID_NAME, FileFailure::BadName, "Invalid filename"},
        {ERROR_TOO_MANY_OPEN_FILES, FileFailure::TooManyOpenFiles, "Too many open files"},
        {ERROR_ACCESS_DENIED, FileFailure::AccessDenied, "File access denied"},
        {ERROR_SHARING_VIOLATION, FileFailure::AccessDenied, "File access denied"},
        {ERROR_CRC, FileFailure::Other, "I/O error 23"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileFailureOf(c.code), c.failure) << c.code;
        EXPECT_EQ(SystemErrorText(c.code), c.text) << c.code;
    }
}

TEST(InputFileOnWindows, AFileAnotherProgramLocksIsAccessDenied) {
    const test::TempDir dir;
    const std::string path = dir.Write("6x45.txt", "1 2 3 4 5 6 7\n");
    // A share mode of 0 refuses any further open of the file until this handle is closed.
    const HANDLE locked = ::CreateFileW((dir.Path() / "6x45.txt").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenFailure(path), FileFailure::AccessDenied);
    ::CloseHandle(locked);
    // The same path now opens, so the refusal above came from the lock and not from the file or
    // its name.
    EXPECT_EQ(OpenFailure(path), std::nullopt);
}

TEST(InputFileOnWindows, NamesWindowsCannotHoldAreInvalid) {
    const test::TempDir dir;
    const std::string base = dir.Path().string() + "\\";
    // Windows reserves the question mark as a wildcard, so no file name can contain it.
    EXPECT_EQ(OpenFailure(base + "a?b.txt"), FileFailure::BadName);
    EXPECT_EQ(OpenFailure(base + "\xff\xfe.txt"), FileFailure::BadName); // not UTF-8
}

TEST(ReadVersionOnWindows, ReadsTheProgramsVersionResourceAndNothingElse) {
    // These numbers must match the version resource built into the program, so a new version has
    // to be entered here too.
    EXPECT_EQ(ReadVersion(test::kProgram), (FileVersion{1, 1, 0, 0}));

    const test::TempDir dir;
    // The name and the first two bytes are those of a program, but no valid headers follow; the
    // answer is nullopt, not an exception.
    EXPECT_EQ(ReadVersion(dir.Write("kolomir.exe", "MZ not a program")), std::nullopt);
    EXPECT_EQ(ReadVersion(dir.Path().string() + "\\absent.exe"), std::nullopt);
    EXPECT_EQ(ReadVersion("\xff\xfe.exe"), std::nullopt); // not UTF-8
}

std::optional<ReplaceProblem> ReplaceProblemOf(const std::string& path,
                                               ReplaceOptions options = {}) {
    try {
        test::Replace(path, "1: 23\n", std::move(options));
    } catch (const ReplaceError& error) {
        // The error must name the path just as the caller gave it, whatever other files the
        // replace touches.
        EXPECT_EQ(error.Path(), path);
        return error.Problem();
    }
    return std::nullopt;
}

// Another program that holds the file open without sharing its deletion, as an editor or a
// spreadsheet may: the file is left as it was, and the replace works once it lets go.
TEST(ReplacingFileOnWindows, AFileAnotherProgramHoldsIsLockedAndKept) {
    const test::TempDir dir;
    const std::string path = dir.Write("report.txt", "7: 45\n");
    // Others may still read the file, but opening it for writing or deletion fails while this
    // handle is open.
    const HANDLE held = ::CreateFileW((dir.Path() / "report.txt").c_str(), GENERIC_READ,
                                      FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReplaceProblemOf(path), ReplaceProblem::Locked);
    ::CloseHandle(held);
    EXPECT_EQ(test::Held(path), "7: 45\n");
    // The refused replace must also leave no temporary or backup file beside the original.
    EXPECT_EQ(test::Entries(dir.Path()), std::set<std::string>{"report.txt"});
    EXPECT_EQ(ReplaceProblemOf(path), std::nullopt);
    EXPECT_EQ(test::Held(path), "1: 23\n");
}

// The read-only attribute asks first; once agreed, the new file has it again, and the other
// attributes too.
TEST(ReplacingFileOnWindows, AReadOnlyFileAsksFirstAndStaysReadOnly) {
    const test::TempDir dir;
    const std::string path = dir.Write("report.txt", "7: 45\n");
    const std::wstring wide = (dir.Path() / "report.txt").wstring();
    // Hidden stands here for the attributes that have nothing to do with the question asked.
    const DWORD attributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), attributes));
    // With default options the question takes the form of a ReadOnly error, and the old text must
    // still be there.
    EXPECT_EQ(ReplaceProblemOf(path), ReplaceProblem::ReadOnly);
    EXPECT_EQ(test::Held(path), "7: 45\n");
    ReplaceOptions agreed;
    agreed.replaceReadOnly = true;
    agreed.keepBackup = true;
    EXPECT_EQ(ReplaceProblemOf(path, agreed), std::nullopt);
    EXPECT_EQ(test::Held(path), "1: 23\n");
    EXPECT_EQ(test::Held(path + ".bak"), "7: 45\n");
    // The mask leaves out attributes the file system may add by itself, such as archive.
    EXPECT_EQ(::GetFileAttributesW(wide.c_str()) & attributes, attributes);
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::SetFileAttributesW((wide + L".bak").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(ReplacingFileOnWindows, AFolderAFileWithOtherNamesAndADeviceAreRefused) {
    const test::TempDir dir;
    std::filesystem::create_directory(dir.Path() / "folder");
    EXPECT_EQ(ReplaceProblemOf(test::Utf8(dir.Path() / "folder")), ReplaceProblem::IsFolder);
    const std::string linked = dir.Write("linked.txt", "7: 45\n");
    // Both names now lead to one file. Putting a new file under one of them would leave the other
    // with the old text, hence the refusal.
    ASSERT_TRUE(::CreateHardLinkW((dir.Path() / "other-name.txt").c_str(),
                                  (dir.Path() / "linked.txt").c_str(), nullptr));
    EXPECT_EQ(ReplaceProblemOf(linked), ReplaceProblem::HardLinks);
    EXPECT_EQ(test::Held(linked), "7: 45\n");
    // Unescaped, this is \\.\NUL, the null device, which can be opened like a file but not
    // replaced.
    EXPECT_EQ(ReplaceProblemOf("\\\\.\\NUL"), ReplaceProblem::NotAFile);
    EXPECT_EQ(test::Entries(dir.Path()),
              (std::set<std::string>{"folder", "linked.txt", "other-name.txt"}));
}

} // namespace
} // namespace kolomir
