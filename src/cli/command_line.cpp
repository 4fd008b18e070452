// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "cli/options.h"
#include "files/read_combs.h"
#include "text/texts.h"

#include <string_view>

namespace kolomir::cli {

// Turns the arguments of kolomir-report and its two counting settings into a Command and a
// Counting, and supplies the usage, help and version texts. ParseCommandLine stores each option as
// it meets it and lets Choose stop a second, different action at once; rules that span several
// options wait until the arguments are read, because options may come in any order. Input that
// makes no sense leaves as a UsageError with its message already translated by Tr.
std::string Usage() {
    return std::string(Tr(TextId::ReportUsage));
}

std::string Help() {
    return Usage().append(Tr(TextId::ReportHelp));
}

std::string Version() {
    return std::string("kolomir-report " KOLOMIR_VERSION "\n").append(Tr(TextId::VersionNotice));
}

namespace {

std::string NameOf(Command::Action action) {
    switch (action) {
    case Command::Action::BetsCsv:
        return "--bets-csv";
    case Command::Action::NumbersCsv:
        return "--numbers-csv";
    case Command::Action::PairsCsv:
        return "--pairs-csv";
    case Command::Action::Summary:
        return "--summary";
    default:
        return std::string(Tr(TextId::UsageTheReport));
    }
}

// The report, or the one table or summary asked for instead of it.
void Choose(Command& command, Command::Action action) {
    // Report is what a Command starts with, so here it means that nothing has been chosen yet.
    // Giving --summary twice passes, but --summary after --pairs-csv throws and names both.
    if (command.action != Command::Action::Report && command.action != action)
        throw UsageError(Tr(TextId::UsageTogether, {NameOf(command.action), NameOf(action)}));
    command.action = action;
}

} // namespace

Command ParseCommandLine(std::span<const char* const> arguments) {
    // An empty history name opens no file: it is a slip on the command line, not a missing file.
    static constexpr Option kOptions[] = {
        {"--help"},
        {"--version"},
        {"--shablon"},
        {"--history", Option::Value::NonEmpty, TextId::UsageHistoryName},
        {"--bets-csv", Option::Value::Any, TextId::UsageBetsCsvList},
        {"--numbers-csv"},
        {"--pairs-csv"},
        {"--summary"},
    };
    Command command;
    command.historyPath = kHistoryFileName;
    const auto takeBets = [&](std::string_view path) {
        // A bare argument and the value of --bets-csv fill the same field, so "--bets-csv a.txt
        // b.txt" throws at b.txt instead of quietly replacing a.txt.
        if (command.betsPath)
            throw UsageError(std::string(Tr(TextId::UsageOneBetList)));
        command.betsPath = path;
    };
    for (OptionScanner scan(arguments, kOptions); scan.Next();) {
        if (!scan.Found()) {
            takeBets(scan.Value());
        } else if (scan.Is("--help")) {
            // Returning here skips the later arguments and the checks after the loop. An earlier
            // mistake still counts: "--summary --pairs-csv --help" throws before it gets this far.
            command.action = Command::Action::Help;
            return command;
        } else if (scan.Is("--version")) {
            command.action = Command::Action::Version;
            return command;
        } else if (scan.Is("--shablon")) {
            command.shablon = true;
        } else if (scan.Is("--history")) {
            command.historyPath = scan.Value();
        } else if (scan.Is("--bets-csv")) {
            Choose(command, Command::Action::BetsCsv);
            takeBets(scan.Value());
        } else if (scan.Is("--numbers-csv")) {
            Choose(command, Command::Action::NumbersCsv);
        } else if (scan.Is("--pairs-csv")) {
            Choose(command, Command::Action::PairsCsv);
        } else if (scan.Is("--summary")) {
            Choose(command, Command::Action::Summary);
        }
    }
    const bool historyAlone = command.action == Command::Action::NumbersCsv ||
                              command.action == Command::Action::PairsCsv;
    if (command.shablon && command.action != Command::Action::Report)
        throw UsageError(Tr(TextId::UsageShablonReportOnly, {NameOf(command.action)}));
    if (historyAlone && command.betsPath)
        throw UsageError(Tr(TextId::UsageHistoryAlone, {NameOf(command.action)}));
    // --bets-csv can't lack its list, since takeBets ran on its value, and --summary may go
    // without one. That leaves the report as the one action to check here.
    if (!command.betsPath && command.action == Command::Action::Report)
        throw UsageError(std::string(Tr(TextId::UsageNoBetList)));
    return command;
}

Counting ParseCounting(const char* kernel, const char* threads) {
    Counting counting;
    // Null and empty both count as unset and leave settings.kernel as CheckSettings starts it.
    if (kernel && *kernel) {
        const std::string_view name = kernel;
        const std::optional<Kernel> named = KernelNamed(name);
        if (name == "literal") {
            counting.literal = true;
        } else if (!named) {
            throw UsageError(Tr(TextId::UsageUnknownKernel, {name}));
        } else if (!CanRun(*named)) {
            std::string runnable;
            for (const Kernel available : AvailableKernels())
                runnable += ", " + std::string(KernelName(available));
            throw UsageError(Tr(TextId::UsageKernelNotRunnable, {name, runnable}));
        } else {
            counting.settings.kernel = named;
        }
    }
    if (threads && *threads) {
        const std::string_view count = threads;
        // The text is compared whole, so "02" or " 1" is refused, and the line that sets the count
        // has just two cases to tell apart.
        if (count != "1" && count != "2")
            throw UsageError(Tr(TextId::UsageThreads, {count}));
        counting.settings.threads = count == "1" ? 1 : 2;
    }
    return counting;
}

} // namespace kolomir::cli
