// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The texts of the window's boxes, worded in the player's language from what the core reports:
// the readers' own messages keep the words of the file formats.

#include "files/read_bets.h"
#include "files/read_error.h"
#include "files/skipped_lines.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace kolomir {

/// The error box's text for `error`: its message (the program's own ones in the current
/// language), and for a file the file's path and the line.
std::string ErrorText(const std::exception_ptr& error);

/// The error box's text for a draw history that could not be read at start: the message and the
/// path, then what the file is, and for a missing one what to do.
std::string HistoryErrorText(const ReadError& error);

/// The question at a missing draw history `error` names: the error box's text
/// (HistoryErrorText), then whether to make an empty history there.
std::string MissingHistoryQuestion(const ReadError& error);

/// The warning about the lines of `fileName` that could not be stored, by reason, with the first
/// line numbers of each; empty when none was skipped.
std::string SkippedLinesText(const SkippedLines& skipped, std::string_view fileName);

/// The warning about a bet list `fileName` that was read as `read` into `betCount` bets, when it
/// may be the wrong file (not text, empty, no bet in it) or lines were skipped; empty when there
/// is nothing to say.
std::string BetListWarning(const BetListRead& read, std::int32_t betCount,
                           std::string_view fileName);

} // namespace kolomir
