// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file opened by its UTF-8 path and read as bytes, the same on every system.

#include "platform/file_error.h"
#include "platform/input_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kolomir {
namespace {

// What opening `path` failed with, and the path the failure names; nothing when it opened.
std::optional<FileFailure> OpenFailure(const std::string& path) {
    try {
        InputFile file(path);
    } catch (const FileError& error) {
        EXPECT_EQ(error.Path(), path);
        return error.Failure();
    }
    return std::nullopt;
}

TEST(InputFile, ReadsEveryByteOfAFileInACyrillicFolder) {
    const test::TempDir dir;
    // Every byte value, NUL, CR, LF and 26 among them, over several reads.
    std::string bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += char(i * 7 % 256);
    const std::string path = dir.Write("Тиражи/архив 6x45.txt", bytes);

    InputFile file(path);
    std::string got;
    char buffer[4096];
    for (std::size_t n = 0; (n = file.Read(buffer, sizeof buffer)) > 0;)
        got.append(buffer, n);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    file.Close();
    EXPECT_EQ(got.size(), bytes.size());
    EXPECT_TRUE(got == bytes);
}

TEST(InputFile, NamesWhatIsMissing) {
    const test::TempDir dir;
    const std::string folder = dir.Write("Тиражи/6x45.txt", "1 2 3 4 5 6 7\n");
    const std::string base =
        folder.substr(0, folder.size() - std::string("Тиражи/6x45.txt").size());
    EXPECT_EQ(OpenFailure(base + "Тиражи/нет.txt"), FileFailure::NotFound);
    EXPECT_EQ(OpenFailure(base + "Нет такой папки/6x45.txt"), FileFailure::BadName);
    EXPECT_EQ(OpenFailure(base + "Тиражи"), FileFailure::AccessDenied);
    EXPECT_EQ(OpenFailure(""), FileFailure::NotFound);
    EXPECT_EQ(OpenFailure(folder), std::nullopt);
}

// What the history's upkeep refuses it must tell from a file before a byte is read: a pipe
// without a writer would make a waiting open hang for ever.
TEST(InputFile, InspectedTellsAFileFromWhatIsNot) {
    const test::TempDir dir;
    EXPECT_TRUE(
        InputFile(dir.Write("6x45.txt", "1 2 3 4 5 6 7\n"), OpenMode::Inspect).IsRegularFile());
#ifdef _WIN32
    EXPECT_FALSE(InputFile("NUL", OpenMode::Inspect).IsRegularFile());
#else
    EXPECT_FALSE(InputFile("/dev/zero", OpenMode::Inspect).IsRegularFile());
    const std::filesystem::path fifo = dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(InputFile(fifo.string(), OpenMode::Inspect).IsRegularFile());
#endif
}

} // namespace
} // namespace kolomir
