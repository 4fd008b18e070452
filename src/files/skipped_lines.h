// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// Why a scanned draw or bet was not stored.
enum class AddResult {
    Stored,
    DrawNumberOutOfRange, ///< the draw number lies outside 1..50000
    DrawTableFull,        ///< the history already holds 50000 draws
    BetTableFull,         ///< the list already holds 100001 bets
    SizeBelowFive,        ///< no number other than 0 from the fifth position on
};

/// The lines a reader passed over because storing them would break a table's limits. The
/// load goes on past them, so the user keeps every good line and is told what was left out.
class SkippedLines {
public:
    /// The lines skipped for one reason, in the order the reasons first came.
    struct Group {
        AddResult why;
        std::int64_t count = 0;
        /// The first few of them, by their 1-based numbers.
        std::vector<std::int64_t> firstLines;
    };

    void Add(AddResult why, std::int64_t lineNumber);
    bool Empty() const { return groups_.empty(); }
    std::int64_t Count() const;
    /// A message for the user, in the current language, naming the reasons and the first line
    /// numbers; empty when no line was skipped.
    std::string Message(std::string_view fileName) const;
    /// The reasons, by the order they first came.
    const std::vector<Group>& Groups() const { return groups_; }

private:
    std::vector<Group> groups_;
};

} // namespace kolomir
