// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/test_paths.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kolomir::test {

/// The long histories a test runs on: a seeded stand-in as long as the real history, always,
/// and the real history too when the checkout sits beside it.
inline std::vector<std::string> LongHistories() {
    std::vector<std::string> paths = {std::string(kTestData) + "/history_standin.txt"};
    if (std::filesystem::exists(kRealHistory))
        paths.push_back(kRealHistory);
    return paths;
}

} // namespace kolomir::test
