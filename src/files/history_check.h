// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/byte_source.h"
#include "files/draws_message.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace kolomir {

/// What the check of a history found.
struct HistoryCheck {
    /// In the order of the file's lines (a repeat at its later line), then the gaps.
    std::vector<DrawsMessage> findings;
    std::int64_t lines = 0;     ///< the lines the reader reads
    std::int32_t drawCount = 0; ///< DrawCount after the load

    /// True when a finding is a problem, not only a note.
    bool Problems() const {
        return std::any_of(findings.begin(), findings.end(),
                           [](const DrawsMessage& m) { return IsProblem(m.id); });
    }
};

/// What a check counted, its findings told as they came.
struct HistoryCheckCount {
    std::int64_t lines = 0;     ///< the lines the reader reads
    std::int32_t drawCount = 0; ///< DrawCount after the load
    std::int64_t problems = 0;  ///< the findings that are problems, not only notes
};

/// Checks the history from `source` line by line exactly as the reader reads it, and gives
/// `found` what would make the report wrong as it comes, in the order of the file's lines (a
/// repeat at its later line), then the gaps: lines ending in CR alone, which the reader takes
/// as one, where the load ends in an error, lines skipped for the table's limits, lines passed
/// over (a line with digits but fewer than seven numbers; a line without a digit only as a note;
/// a blank one, of nothing but blanks and tabs, not at all), numbers hidden by a byte 26, lines
/// left unread behind an end mark, a date among the first seven numbers (written as a date, or as
/// a day, a month and a year apart, or a number that looks like a year), other numbers outside
/// 1..45 or twice in a draw, draw numbers given again, and the draw numbers missing from 1..the
/// highest. It holds no more than the draws the reader stores, whatever the file. Only a failure
/// to read the source is thrown.
HistoryCheckCount CheckHistory(ByteSource& source,
                               const std::function<void(const DrawsMessage&)>& found);
/// The same over the history `file` in memory, the findings kept.
HistoryCheck CheckHistory(std::string_view file);

} // namespace kolomir
