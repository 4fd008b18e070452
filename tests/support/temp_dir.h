// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A private folder for a test's files, removed with everything in it when the test ends.

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kolomir::test {

class TempDir {
public:
    TempDir() {
        // A random name that nobody else has made yet, on every system.
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path candidate =
                base / ("kolomir-" + std::to_string(random()) + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                path_ = candidate;
                return;
            }
        }
        throw std::runtime_error("cannot make a temporary folder");
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    /// Writes `bytes` to the file `name` (UTF-8, folders made as needed) in the folder, exactly
    /// as given; returns its path in UTF-8.
    std::string Write(const std::string& name, std::string_view bytes) const {
        const std::filesystem::path file = path_ / FromUtf8(name);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        const std::u8string utf8 = file.u8string();
        return std::string(utf8.begin(), utf8.end());
    }

    /// A path from UTF-8 text: std::string alone means the ANSI code page on Windows.
    static std::filesystem::path FromUtf8(std::string_view text) {
        return std::filesystem::path(std::u8string(text.begin(), text.end()));
    }

private:
    std::filesystem::path path_;
};

} // namespace kolomir::test
