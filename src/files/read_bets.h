// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/scan_numbers.h"
#include "files/skipped_lines.h"
#include "model/model.h"

#include <cstdint>
#include <span>
#include <string>

namespace kolomir {

/// A bet list as it was read: what a window needs to tell the player that he may have picked
/// the wrong file.
struct BetListRead {
    /// The lines that could not be stored as a bet.
    SkippedLines skipped;
    /// The lines read, whether they held a bet or not.
    std::int64_t lines = 0;
    /// The control bytes met outside the line ends (NumberScan::ControlBytes): a text file has
    /// none.
    std::uint64_t controlBytes = 0;
};

/// Replaces the bet list by the bets of the file at `path`: BetCount starts again from 0, even
/// when the file cannot be opened. Throws a ReadError on a failed file step or a number above
/// 2147483647; the bets stored before the failure stay. Lines that cannot be stored as a bet
/// are skipped and returned.
[[nodiscard]] SkippedLines ReadBets(Model& model, const std::string& path);

/// ReadBets, telling also how the file looked.
[[nodiscard]] BetListRead ReadBetList(Model& model, const std::string& path);

/// Stores elements 0..18 of `numbers` as one bet (AddBet); elements 19 and 20 are ignored.
AddResult AddBetArr(Model& model, const LineNumbers& numbers);

/// Stores the numbers for positions 1..19 of one bet (0: no number) in slot BetCount, each as
/// its low 8 bits, with Size the last position from 3 on that is not 0; counts the bet.
AddResult AddBet(Model& model, std::span<const std::int32_t, 19> numbers);

} // namespace kolomir
