// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "files/read_combs.h"

#include <string_view>

namespace kolomir::cli {

const char* const kUsage = "Usage: kolomir-report [--shablon] [--history FILE] BETS_FILE\n";

const char* const kHelp =
    "Usage: kolomir-report [--shablon] [--history FILE] BETS_FILE\n"
    "Checks every bet of BETS_FILE against every draw of the history and writes the report\n"
    "to standard output.\n"
    "\n"
    "  --shablon         add the six band counters to each draw line\n"
    "  --history FILE    read the draws from FILE instead of 6x45.txt in the current directory\n"
    "  --help            print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "Numbers use the decimal separator of the locale (LC_ALL, LC_NUMERIC, LANG).\n"
    "KOLOMIR_KERNEL=portable|avx2|avx512 picks the counting kernel (the default is the fastest\n"
    "this machine runs) and KOLOMIR_THREADS=1|2 how many threads count. KOLOMIR_KERNEL=literal\n"
    "runs the plain reference instead (src/report/literal_check.cpp in the sources): every bet\n"
    "number compared with every drawn number, far slower, there to check the fast run by. The\n"
    "report is the same byte for byte whichever is chosen.\n"
    "Exit status: 0 when the report is written, 1 when a file cannot be read or the report\n"
    "cannot be written, 2 on wrong arguments.\n";

const char* const kVersion =
    "kolomir-report " KOLOMIR_VERSION "\n"
    "Copyright (C) 2026 The Kolomir developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

Command ParseCommandLine(std::span<const char* const> arguments) {
    Command command;
    command.historyPath = kHistoryFileName;
    bool betsGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            if (betsGiven)
                throw UsageError("only one bet list can be checked at a time");
            command.betsPath = argument;
            betsGiven = true;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            command.action = Command::Action::Help;
            return command;
        } else if (argument == "--version") {
            command.action = Command::Action::Version;
            return command;
        } else if (argument == "--shablon") {
            command.shablon = true;
        } else if (argument == "--history") {
            if (i + 1 == arguments.size())
                throw UsageError("--history needs a file name");
            command.historyPath = arguments[++i];
        } else if (argument.starts_with("--history=")) {
            command.historyPath = argument.substr(std::string_view("--history=").size());
        } else {
            throw UsageError("unknown option '" + std::string(argument) + "'");
        }
    }
    if (!betsGiven)
        throw UsageError("no bet list given");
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
            throw UsageError("KOLOMIR_KERNEL: unknown kernel '" + std::string(name) +
                             "' (known: literal, portable, avx2, avx512)");
        } else if (!CanRun(*named)) {
            std::string runnable;
            for (const Kernel available : AvailableKernels())
                runnable += ", " + std::string(KernelName(available));
            throw UsageError("KOLOMIR_KERNEL: this machine cannot run the " + std::string(name) +
                             " kernel (it runs: literal" + runnable + ")");
        } else {
            counting.settings.kernel = named;
        }
    }
    if (threads && *threads) {
        const std::string_view count = threads;
        if (count != "1" && count != "2")
            throw UsageError("KOLOMIR_THREADS: '" + std::string(count) + "' is not 1 or 2");
        counting.settings.threads = count == "1" ? 1 : 2;
    }
    return counting;
}

} // namespace kolomir::cli
