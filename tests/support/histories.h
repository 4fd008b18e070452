// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kolomir::test {

/// The long histories a test runs on: a seeded stand-in as long as the real history, always,
/// and the real history too when the checkout sits beside it.
inline std::vector<std::string> LongHistories() {
    std::vector<std::string> paths = {KOLOMIR_TEST_DATA "/history_standin.txt"};
    if (std::filesystem::exists(KOLOMIR_REAL_HISTORY))
        paths.push_back(KOLOMIR_REAL_HISTORY);
    return paths;
}

} // namespace kolomir::test
