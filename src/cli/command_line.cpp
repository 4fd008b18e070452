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
    "Exit status: 0 when the report is written, 1 when a file cannot be read or the report\n"
    "cannot be written, 2 on wrong arguments.\n";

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

} // namespace kolomir::cli
