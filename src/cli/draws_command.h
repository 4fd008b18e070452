// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_line.h"
#include "files/new_draw.h"

#include <span>
#include <string>

namespace kolomir::cli {

/// What kolomir-draws was asked to do.
struct DrawsCommand {
    enum class Action { Add, Import, Check, Help, Version };
    Action action = Action::Check;
    std::string historyPath;
    /// Add: the draw given.
    NewDraw draw;
    /// Import: the file of pasted lines; "-" is standard input.
    std::string source;
    /// Write what would otherwise only be shown or asked first.
    bool yes = false;
};

/// kolomir-draws' synopsis, --help and --version, as Usage(), Help() and Version() are
/// kolomir-report's.
std::string DrawsUsage();
std::string DrawsHelp();
std::string DrawsVersion();

/// Reads the arguments that follow the program name; throws UsageError on a wrong one.
/// --help and --version win over whatever follows them.
DrawsCommand ParseDrawsCommandLine(std::span<const char* const> arguments);

} // namespace kolomir::cli
