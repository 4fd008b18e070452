// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "cli/options.h"
#include "files/read_combs.h"
#include "text/texts.h"

#include <string_view>

namespace kolomir::cli {

#define KOLOMIR_USAGE                                                                              \
    "Usage: kolomir-report [--shablon] [--history FILE] BETS_FILE\n"                               \
    "       kolomir-report [--history FILE] --bets-csv BETS_FILE\n"                                \
    "       kolomir-report [--history FILE] --numbers-csv | --pairs-csv\n"                         \
    "       kolomir-report [--history FILE] --summary [BETS_FILE]\n"

const char* const kUsage = KOLOMIR_USAGE;

const char* const kHelp = KOLOMIR_USAGE
    "Checks every bet of BETS_FILE against every draw of the history and writes the report\n"
    "to standard output; or writes one of the tables or the summary instead.\n"
    "\n"
    "  --shablon         add the six band counters to each draw line\n"
    "  --history FILE    read the draws from FILE instead of 6x45.txt in the current directory\n"
    "  --bets-csv BETS_FILE\n"
    "                    each bet's own account over the draws, one CSV row a bet: position,\n"
    "                    line, numbers, tickets, cost, winnings, profit, return_percent,\n"
    "                    draws_2 .. draws_6 (draws with 2 .. 6 matches), best_matches, best_draw\n"
    "  --numbers-csv     each number 1..45 in the history, one CSV row a number: number, drawn,\n"
    "                    expected, last_draw, draws_since, longest_gap\n"
    "  --pairs-csv       each of the 990 pairs of numbers: first, second, drawn_together\n"
    "  --summary         whether the numbers came up as a fair draw makes them (a chi-square\n"
    "                    test with its p-value), and the game's expected return beside what\n"
    "                    the bets of BETS_FILE returned, when it is given\n"
    "  --help            print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "The report and the summary use the decimal separator of the locale (LC_ALL, LC_NUMERIC,\n"
    "LANG). The tables are CSV as RFC 4180 has it: UTF-8, a header row, commas, lines ended by\n"
    "CR LF, \".\" as the decimal point whatever the locale, money in whole units.\n"
    "KOLOMIR_KERNEL=portable|avx2|avx512 picks the counting kernel (the default is the fastest\n"
    "this machine runs) and KOLOMIR_THREADS=1|2 how many threads count. KOLOMIR_KERNEL=literal\n"
    "runs the plain reference instead (src/report/literal_check.cpp in the sources): every bet\n"
    "number compared with every drawn number, far slower, there to check the fast run by. The\n"
    "report and the tables are the same byte for byte whichever is chosen.\n"
    "Exit status: 0 when the report (or the table or summary) is written, 1 when a file cannot\n"
    "be read or the output cannot be written, 2 on wrong arguments.\n";

#undef KOLOMIR_USAGE

const char* const kVersion =
    "kolomir-report " KOLOMIR_VERSION "\n"
    "Copyright (C) 2026 The Kolomir developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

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
        if (command.betsPath)
            throw UsageError(std::string(Tr(TextId::UsageOneBetList)));
        command.betsPath = path;
    };
    for (OptionScanner scan(arguments, kOptions); scan.Next();) {
        if (!scan.Found()) {
            takeBets(scan.Value());
        } else if (scan.Is("--help")) {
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
    if (!command.betsPath && command.action == Command::Action::Report)
        throw UsageError(std::string(Tr(TextId::UsageNoBetList)));
    return command;
}

Counting ParseCounting(const char* kernel, const char* threads) {
    Counting counting;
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
        if (count != "1" && count != "2")
            throw UsageError(Tr(TextId::UsageThreads, {count}));
        counting.settings.threads = count == "1" ? 1 : 2;
    }
    return counting;
}

} // namespace kolomir::cli
