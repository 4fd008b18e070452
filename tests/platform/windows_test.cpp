// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What only Windows has: its error codes, files locked by other programs, names it cannot hold.

#include "files/read_error.h"
#include "platform/input_file.h"
#include "platform/windows_error.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <windows.h>

namespace kolomir {
namespace {

std::string OpenError(const std::string& path) {
    try {
        InputFile file(path);
    } catch (const ReadError& error) {
        return error.what();
    }
    return "no error";
}

TEST(WindowsFileErrorMessage, GivesTheMessagesOfTheOtherSystems) {
    const struct {
        unsigned long code;
        const char* message;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, "File not found"},
        {ERROR_PATH_NOT_FOUND, "Invalid filename"},
        {ERROR_INVALID_NAME, "Invalid filename"},
        {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
        {ERROR_ACCESS_DENIED, "File access denied"},
        {ERROR_SHARING_VIOLATION, "File access denied"},
        {ERROR_CRC, "I/O error 23"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowsFileErrorMessage(c.code), c.message) << c.code;
}

TEST(InputFileOnWindows, AFileAnotherProgramLocksIsAccessDenied) {
    const test::TempDir dir;
    const std::string path = dir.Write("6x45.txt", "1 2 3 4 5 6 7\n");
    const HANDLE locked = ::CreateFileW((dir.Path() / "6x45.txt").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenError(path), "File access denied");
    ::CloseHandle(locked);
    EXPECT_EQ(OpenError(path), "no error");
}

TEST(InputFileOnWindows, NamesWindowsCannotHoldAreInvalid) {
    const test::TempDir dir;
    const std::string base = dir.Path().string() + "\\";
    EXPECT_EQ(OpenError(base + "a?b.txt"), "Invalid filename");
    EXPECT_EQ(OpenError(base + "\xff\xfe.txt"), "Invalid filename"); // not UTF-8
}

} // namespace
} // namespace kolomir
