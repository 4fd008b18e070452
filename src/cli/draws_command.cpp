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

// Turns the arguments of kolomir-draws into a DrawsCommand and supplies its usage, help and
// version texts. ParseDrawsCommandLine works in two steps: the loop takes the options out and
// gathers the other arguments in order, then the first of those picks the action and the rest are
// counted and stored as its values. NumberArgument converts the values of "add"; anything unusable
// ends in a UsageError.
std::string DrawsUsage() {
    return std::string(Tr(TextId::DrawsUsage));
}

std::string DrawsHelp() {
    return DrawsUsage().append(Tr(TextId::DrawsHelp));
}

std::string DrawsVersion() {
    return std::string("kolomir-draws " KOLOMIR_VERSION "\n").append(Tr(TextId::VersionNotice));
}

namespace {

// A whole decimal number as a shell passes it: digits only, at most 2147483647. The range of
// the game is the draw check's to tell, in the player's words.
std::int32_t NumberArgument(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars alone would accept "-5" and would stop after the 12 in "12x", so the first
    // character and the end position are checked too. The emptiness test must come before front(),
    // which needs a character.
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
        // words[0] is the verb and words[1] the draw number, so number k stands at k + 2. The
        // count of 7 checked above means eight words, with 7 as the last valid index.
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
        // Tested here and not in the loop, because --yes may be read before the verb is known.
        if (command.yes)
            throw UsageError(std::string(Tr(TextId::UsageCheckNoYes)));
        command.action = DrawsCommand::Action::Check;
    } else {
        throw UsageError(Tr(TextId::UsageUnknownCommand, {verb}));
    }
    return command;
}

} // namespace kolomir::cli
