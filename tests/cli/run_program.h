// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a program as a user would from a shell, with its own working folder and environment, and
// keeps what it wrote and how it ended.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kolomir::test {

struct ProgramRun {
    int exitCode = -1; ///< -1 when the program did not exit normally
    std::string out;
    std::string err;
    long peakRssKiB = 0;
};

inline std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Runs `program` with `arguments` in `folder` and only the variables of `environment`.
/// Standard output goes to `outPath` when given (then `out` stays empty), else it is kept.
/// Standard input comes from `inPath` when given (a file, a device or a named pipe), else from
/// nothing. On a POSIX system `addressSpace`, when not 0, caps the memory the program may map, in
/// bytes: one that grows with its input fails instead of taking the machine's.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder,
                      const std::vector<std::string>& environment, const std::string& outPath = {},
                      const std::string& inPath = {}, std::uint64_t addressSpace = 0);

} // namespace kolomir::test
