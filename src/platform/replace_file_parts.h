// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both systems' replaces share: the names of Kolomir's own temporary files, the stamp of a
// file's content as it is read, and the calls tests put in place.

#include "platform/replace_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolomir::replace {

/// A temporary file older than this whose program may still live (its number now names another)
/// is a leftover all the same: no save takes that long.
inline constexpr std::int64_t kLeftoverSeconds = 3600;

/// The name of a temporary file of Kolomir's own beside the file `name`, made by the program
/// `pid`: ".NAME.kolomir-PID-UNIQUE.tmp". Hidden, so that a folder's listing is not cluttered
/// while it lives, and telling whose it is once a crash has left it.
std::string TemporaryName(std::string_view name, unsigned long pid, std::string_view unique);

/// The program that made the temporary file `entry` when it is one of Kolomir's own (its name
/// as TemporaryName makes it); nothing for any other name.
std::optional<unsigned long> LeftoverPid(std::string_view entry);

/// Six letters and digits for a name no other file has yet, most likely.
std::string UniquePart();

using Stamper = ContentStamper;

/// The calls a ReplacingFile made without its own takes.
ReplaceCalls DefaultCalls();

/// What a failed step's system error number comes to for a replace: a full disk, or else a
/// failed step.
ReplaceProblem ProblemOf(unsigned long code);

} // namespace kolomir::replace
