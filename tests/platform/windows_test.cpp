// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What only Windows has: its error codes, files locked by other programs, names it cannot hold,
// version resources.

#include "platform/file_error.h"
#include "platform/input_file.h"
#include "platform/read_version.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <windows.h>

namespace kolomir {
namespace {

std::optional<FileFailure> OpenFailure(const std::string& path) {
    try {
        InputFile file(path);
    } catch (const FileError& error) {
        return error.Failure();
    }
    return std::nullopt;
}

TEST(WindowsFileError, GivesTheFailuresAndTextsOfTheOtherSystems) {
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
    const HANDLE locked = ::CreateFileW((dir.Path() / "6x45.txt").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenFailure(path), FileFailure::AccessDenied);
    ::CloseHandle(locked);
    EXPECT_EQ(OpenFailure(path), std::nullopt);
}

TEST(InputFileOnWindows, NamesWindowsCannotHoldAreInvalid) {
    const test::TempDir dir;
    const std::string base = dir.Path().string() + "\\";
    EXPECT_EQ(OpenFailure(base + "a?b.txt"), FileFailure::BadName);
    EXPECT_EQ(OpenFailure(base + "\xff\xfe.txt"), FileFailure::BadName); // not UTF-8
}

TEST(ReadVersionOnWindows, ReadsTheProgramsVersionResourceAndNothingElse) {
    EXPECT_EQ(ReadVersion(KOLOMIR_PROGRAM), (FileVersion{1, 1, 0, 0}));

    const test::TempDir dir;
    EXPECT_EQ(ReadVersion(dir.Write("kolomir.exe", "MZ not a program")), std::nullopt);
    EXPECT_EQ(ReadVersion(dir.Path().string() + "\\absent.exe"), std::nullopt);
    EXPECT_EQ(ReadVersion("\xff\xfe.exe"), std::nullopt); // not UTF-8
}

} // namespace
} // namespace kolomir
