// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/run_check.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace kolomir::cli {

/// What kolomir-report was asked to do.
struct Command {
    enum class Action {
        Report,     ///< the report of the bet list
        BetsCsv,    ///< each bet's own account, as CSV
        NumbersCsv, ///< the numbers 1..45 of the history, as CSV
        PairsCsv,   ///< the pairs of numbers of the history, as CSV
        Summary,    ///< the fairness test and the expected return, as text
        Help,
        Version,
    };
    Action action = Action::Report;
    bool shablon = false;
    std::string historyPath;
    /// The bet list; none only for the summary and the history's tables.
    std::optional<std::string> betsPath;
};

/// Arguments that kolomir-report cannot make sense of; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How the report is counted: the literal reference, or a kernel with its settings.
struct Counting {
    bool literal = false;
    CheckSettings settings;
};

/// The synopsis, one line for each way to call the command, ending in a newline; like the other
/// texts below, in the current language.
std::string Usage();

/// The --help text: the synopsis, then what each option does, ending in a newline.
std::string Help();

/// The --version text: the version, then the copyright and licence lines GNU tools print.
std::string Version();

/// Reads the arguments that follow the program name; throws UsageError on a wrong one.
/// --help and --version win over whatever follows them.
Command ParseCommandLine(std::span<const char* const> arguments);

/// Reads KOLOMIR_KERNEL (literal, portable, avx2, avx512) and KOLOMIR_THREADS (1, 2), each null
/// when unset; throws UsageError on a value that is unknown or that this machine cannot run.
Counting ParseCounting(const char* kernel, const char* threads);

} // namespace kolomir::cli
