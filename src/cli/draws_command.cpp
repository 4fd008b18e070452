// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/draws_command.h"

#include "cli/options.h"
#include "files/read_combs.h"
#include "text/texts.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace kolomir::cli {

#define KOLOMIR_DRAWS_USAGE                                                                        \
    "Usage: kolomir-draws [--history FILE] [--yes] add DRAW N1 N2 N3 N4 N5 N6\n"                   \
    "       kolomir-draws [--history FILE] [--yes] import FILE|-\n"                                \
    "       kolomir-draws [--history FILE] check\n"

const char* const kDrawsUsage = KOLOMIR_DRAWS_USAGE;

const char* const kDrawsHelp = KOLOMIR_DRAWS_USAGE
    "Keeps the draw history current: adds a draw, imports draws copied from a results page or\n"
    "a spreadsheet, or checks the history for what would make the report wrong.\n"
    "\n"
    "  add DRAW N1 .. N6   add draw DRAW with its six numbers, in the order drawn. A draw\n"
    "                      that is not the next one, or that the history holds with other\n"
    "                      numbers, is not added without --yes; one held with the same numbers\n"
    "                      is left as it is\n"
    "  import FILE|-       read results lines from FILE or standard input (a draw number, a\n"
    "                      date such as 14.12.2026, 2026-12-14 or 14/12/2026, and the six\n"
    "                      numbers, in the column orders results pages use) and print how each\n"
    "                      line is understood; with --yes, add the new draws. A line longer\n"
    "                      than 64 KiB ends the import; a device or a pipe goes on standard\n"
    "                      input\n"
    "  check               list, with line numbers, what would make the report wrong: gaps and\n"
    "                      repeats in the numbering, numbers outside 1..45 or twice in a draw,\n"
    "                      lines passed over, a date between the draw number and the numbers\n"
    "  --history FILE      the history FILE instead of 6x45.txt in the current directory\n"
    "  --yes               add what add asks about, or what import shows\n"
    "  --help              print this help and exit\n"
    "  --version           print the version and exit\n"
    "\n"
    "Every byte of the history is kept: the new lines go at its end, in its own encoding and\n"
    "line ends, and the old file is kept as FILE.bak. Nothing is written when the file changed\n"
    "since it was read or cannot be replaced whole. The history must exist: an empty file\n"
    "starts one. Messages follow the language of LC_ALL, LC_MESSAGES, LANG (English, Russian).\n"
    "Exit status: 0 when all is well, 1 when a draw or a line was refused, the check found a\n"
    "problem or a file could not be read or written, 2 on wrong arguments.\n";

#undef KOLOMIR_DRAWS_USAGE

const char* const kDrawsVersion =
    "kolomir-draws " KOLOMIR_VERSION "\n"
    "Copyright (C) 2026 The Kolomir developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

namespace {

// A whole decimal number as a shell passes it: digits only, at most 2147483647. The range of
// the game is the draw check's to tell, in the player's words.
std::int32_t NumberArgument(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() < '0' || text.front() > '9' || error != std::errc() ||
        end != text.data() + text.size())
        throw UsageError(Tr(TextId::UsageNotANumber, {text}));
    return value;
}

} // namespace

DrawsCommand ParseDrawsCommandLine(std::span<const char* const> arguments) {
    DrawsCommand command;
    command.historyPath = kHistoryFileName;
    static constexpr Option kOptions[] = {
        {"--help"},
        {"--version"},
        {"--yes"},
        {"--history", Option::Value::NonEmpty, TextId::UsageHistoryName},
    };
    std::vector<std::string_view> words;
    for (OptionScanner scan(arguments, kOptions); scan.Next();) {
        if (!scan.Found()) {
            words.push_back(scan.Value());
        } else if (scan.Is("--help")) {
            command.action = DrawsCommand::Action::Help;
            return command;
        } else if (scan.Is("--version")) {
            command.action = DrawsCommand::Action::Version;
            return command;
        } else if (scan.Is("--yes")) {
            command.yes = true;
        } else if (scan.Is("--history")) {
            command.historyPath = scan.Value();
        }
    }
    if (words.empty())
        throw UsageError(std::string(Tr(TextId::UsageNoCommand)));
    const std::string_view verb = words.front();
    const std::size_t given = words.size() - 1;
    if (verb == "add") {
        if (given != 7)
            throw UsageError(Tr(TextId::UsageAddValues, {std::to_string(given)}));
        command.action = DrawsCommand::Action::Add;
        command.draw.draw = NumberArgument(words[1]);
        for (std::size_t k = 0; k < command.draw.numbers.size(); ++k)
            command.draw.numbers[k] = NumberArgument(words[k + 2]);
    } else if (verb == "import") {
        if (given != 1)
            throw UsageError(std::string(Tr(TextId::UsageImportOne)));
        command.action = DrawsCommand::Action::Import;
        command.source = words[1];
    } else if (verb == "check") {
        if (given != 0)
            throw UsageError(std::string(Tr(TextId::UsageCheckNoValues)));
        if (command.yes)
            throw UsageError(std::string(Tr(TextId::UsageCheckNoYes)));
        command.action = DrawsCommand::Action::Check;
    } else {
        throw UsageError(Tr(TextId::UsageUnknownCommand, {verb}));
    }
    return command;
}

} // namespace kolomir::cli
