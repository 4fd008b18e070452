// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/draws_message.h"
#include "files/history_scan.h"
#include "model/model.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kolomir {

/// A draw the player adds: its number and the six numbers drawn, in the order given.
struct NewDraw {
    std::int32_t draw = 0;
    DrawRow numbers{};

    bool operator==(const NewDraw&) const = default;
};

/// Why `draw` cannot be a draw of the game: a draw number outside 1..50000, a number outside
/// 1..45, a number given twice (each named once); empty when it can. `written`, when given,
/// holds the draw number and the six numbers as the player wrote them: one that `draw` could
/// not hold whole (a value cut to what fits) is named by it, in the message's `text`.
std::vector<DrawsMessage> CheckDrawNumbers(const NewDraw& draw,
                                           std::span<const std::string> written = {});

/// True when the two rows hold the same numbers, in any order.
bool SameNumbers(const DrawRow& a, const DrawRow& b);

/// Draw numbers first..last.
struct DrawRange {
    std::int32_t first = 0;
    std::int32_t last = 0;

    bool operator==(const DrawRange&) const = default;
};

/// The draw numbers missing from 1..the highest of `draws`, which are in rising order.
std::vector<DrawRange> MissingDraws(std::span<const std::int32_t> draws);

/// The draws a history holds, by number, as the reader keeps them.
class HistoryIndex {
public:
    /// A draw number of the history: the numbers the reader keeps for it (those of the last line
    /// that names it), that line, and how many lines name it.
    struct Entry {
        std::int32_t draw = 0;
        DrawRow numbers{};
        std::int64_t line = 0;
        int lines = 0;
    };

    explicit HistoryIndex(const HistoryScan& scan);

    /// The draws as the reader counts them, a line each (DrawCount).
    std::int32_t DrawCount() const { return drawCount_; }
    /// The highest draw number held; 0 when none.
    std::int32_t Highest() const { return entries_.empty() ? 0 : entries_.back().draw; }
    /// The draw that follows the latest one held. Without gaps or repeats in the numbering it is
    /// DrawCount() + 1; with them, DrawCount() + 1 could name a draw already held or skip one.
    std::int32_t Next() const { return Highest() + 1; }
    /// The entry of `draw`; null when no line names it.
    const Entry* Find(std::int32_t draw) const;
    /// The draw numbers missing from 1..Highest().
    std::vector<DrawRange> Gaps() const;
    /// Every draw number held, in rising order.
    const std::vector<Entry>& Entries() const { return entries_; }
    /// Where the reader's load ends in an error, if it does.
    const std::optional<LoadFailure>& Failure() const { return failure_; }
    /// The history's lines end in CR alone, so the reader takes them as one line.
    bool CrAlone() const { return crAlone_; }

private:
    std::vector<Entry> entries_; // by draw number
    std::int32_t drawCount_ = 0;
    std::optional<LoadFailure> failure_;
    bool crAlone_ = false;
};

/// What to do with a draw the player adds.
enum class NewDrawAction {
    Add,          ///< the next draw, not yet held: add it
    AskFirst,     ///< a conflict with the history or not the next draw: add only if confirmed
    NothingToAdd, ///< held already with the same numbers
    Refuse,       ///< not a draw of the game, or a history that cannot take it
};

struct NewDrawVerdict {
    NewDrawAction action = NewDrawAction::Add;
    std::vector<DrawsMessage> messages; ///< why refused, the questions, or why nothing to add
};

/// Judges `draw` against the history: its numbers first, then whether the history can take
/// it, then whether it is already there and whether it is the next one.
NewDrawVerdict JudgeNewDraw(const HistoryIndex& history, const NewDraw& draw);

} // namespace kolomir
