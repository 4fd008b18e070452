// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/skipped_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace kolomir {
namespace {

TEST(SkippedLines, NamesEveryReasonWithItsLines) {
    SkippedLines skipped;
    skipped.Add(AddResult::DrawNumberOutOfRange, 1);
    skipped.Add(AddResult::DrawTableFull, 50002);
    for (int line = 3; line <= 9; ++line)
        skipped.Add(AddResult::DrawNumberOutOfRange, line);
    skipped.Add(AddResult::DrawTableFull, 50010);
    EXPECT_EQ(skipped.Count(), 10);
    EXPECT_EQ(skipped.Message("6x45.txt"),
              "10 lines of \"6x45.txt\" could not be stored and were skipped:\n"
              "the draw number is outside 1..50000: lines 1, 3, 4, 5, 6 and 3 more\n"
              "the history already holds the most draws it can, 50000: lines 50002, 50010");
}

TEST(SkippedLines, SaysNothingWhenNoLineWasSkipped) {
    EXPECT_EQ(SkippedLines().Message("bets.txt"), "");
}

} // namespace
} // namespace kolomir
