// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the actions of kolomir-draws share: their exit statuses, their outputs and the write of
// the draws they add.

#include "cli/draws_command.h"
#include "files/new_draw.h"
#include "platform/replace_file.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir::cli {

inline constexpr int kAllWell = 0;
inline constexpr int kFound = 1;
inline constexpr int kWrongArguments = 2;

/// Writes `text` to standard output.
void Out(std::string_view text);
/// Writes `message` to standard error, after the program's name, on a line of its own.
void Complain(std::string_view message);
/// A place in a file as compilers and GNU tools name it, "path:line", so that editors can jump
/// to it; the path alone for line 0.
std::string Place(const std::string& path, std::int64_t line);
/// Adds `draws` to the history, judged when its content was stamped `judgedOn`, and tells what
/// was done; the exit status. Only a draw that is in the file is said to be added: another
/// program may have added some of them since they were judged.
int WriteDraws(const DrawsCommand& command, const ContentStamp& judgedOn,
               const std::vector<NewDraw>& draws);

/// kolomir-draws import: the source's lines, read twice in a few megabytes whatever it holds,
/// each printed as understood, and with --yes the new draws added; the exit status.
int Import(const DrawsCommand& command);

} // namespace kolomir::cli
