// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolomir::cli {
namespace {

constexpr Option kOptions[] = {
    {"--help"},
    {"--shablon"},
    {"--history", Option::Value::NonEmpty, TextId::UsageHistoryName},
    {"--bets-csv", Option::Value::Any, TextId::UsageBetsCsvList},
};

// What the scanner found, one text an argument: "--name=value" for an option, the argument
// itself for a positional one; or the usage error that ended the reading, after what it found.
std::vector<std::string> Scan(std::vector<const char*> arguments) {
    std::vector<std::string> found;
    try {
        for (OptionScanner scan(arguments, kOptions); scan.Next();) {
            found.push_back(scan.Found()
                                ? std::string(scan.Found()->name) + "=" + std::string(scan.Value())
                                : std::string(scan.Value()));
            if (scan.Is("--help"))
                break; // reads no further, as the commands do
        }
    } catch (const UsageError& error) {
        found.push_back(std::string("error: ") + error.what());
    }
    return found;
}

// The spellings the command tests leave out; each command's own errors are theirs.
TEST(OptionScanner, ReadsEachSpellingAsTheCommandsAlwaysHave) {
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"a dash alone is standard input", {"-", "--shablon"}, {"-", "--shablon="}},
        {"the next argument is the value whatever it looks like",
         {"--history", "--", "--bets-csv", "-x"},
         {"--history=--", "--bets-csv=-x"}},
        {"after -- all is positional, a second -- too",
         {"--", "--shablon", "--", "-x"},
         {"--shablon", "--", "-x"}},
        {"an empty value is as good as none where the option says so",
         {"--bets-csv", "", "--bets-csv=", "--history", ""},
         {"--bets-csv=", "--bets-csv=", "error: --history needs a file name"}},
        {"a value joined by = only to an option that takes one",
         {"--history==x", "--shablon=yes"},
         {"--history==x", "error: unknown option '--shablon=yes'"}},
        {"a name longer than an option's is unknown",
         {"--historyfile", "x"},
         {"error: unknown option '--historyfile'"}},
        {"a short option is unknown", {"-h"}, {"error: unknown option '-h'"}},
        {"a value missing at the end",
         {"a", "--bets-csv"},
         {"a", "error: --bets-csv needs a bet list"}},
        {"reading stops where the command stops it", {"--help", "--bogus"}, {"--help="}},
        {"a wrong option before it still counts",
         {"--bogus", "--help"},
         {"error: unknown option '--bogus'"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scan(c.arguments), c.found) << c.name;
}

} // namespace
} // namespace kolomir::cli
