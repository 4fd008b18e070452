// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kolomir-draws: keeps the draw history current from a script, by the same rules and through the
// same careful write as the window: add a draw, import results lines, check the history.

#include "cli/draws_actions.h"
#include "cli/draws_command.h"
#include "cli/options.h"
#include "files/add_draws.h"
#include "files/byte_source.h"
#include "files/history_check.h"
#include "files/history_facts.h"
#include "files/new_draw.h"
#include "files/read_error.h"
#include "files/read_message.h"
#include "files/write_error.h"
#include "platform/reading_lock.h"
#include "platform/write_all.h"
#include "text/texts.h"

#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using kolomir::DrawsMessage;
using kolomir::TextId;
using kolomir::Tr;
using kolomir::cli::Complain;
using kolomir::cli::DrawsCommand;
using kolomir::cli::kAllWell;
using kolomir::cli::kFound;
using kolomir::cli::kWrongArguments;
using kolomir::cli::Out;
using kolomir::cli::Place;

int Add(const DrawsCommand& command) {
    const kolomir::HistoryFacts facts = kolomir::ReadHistoryFacts(command.historyPath);
    const kolomir::HistoryIndex history(facts.scan);
    const kolomir::NewDrawVerdict verdict = kolomir::JudgeNewDraw(history, command.draw);
    switch (verdict.action) {
    case kolomir::NewDrawAction::Refuse:
        for (const DrawsMessage& message : verdict.messages)
            Complain(kolomir::DrawsText(message));
        return kFound;
    case kolomir::NewDrawAction::NothingToAdd:
        // Run twice by a script, the same draw is no failure.
        for (const DrawsMessage& message : verdict.messages)
            Out(kolomir::DrawsText(message) + "\n");
        return kAllWell;
    case kolomir::NewDrawAction::AskFirst:
        if (!command.yes) {
            for (const DrawsMessage& message : verdict.messages)
                Complain(kolomir::DrawsText(message));
            Complain(Tr(TextId::NotAddedAskYes));
            return kFound;
        }
        for (const DrawsMessage& message : verdict.messages)
            Out(kolomir::DrawsText(message) + "\n");
        break;
    case kolomir::NewDrawAction::Add:
        break;
    }
    return kolomir::cli::WriteDraws(command, facts.stamp, {command.draw});
}

int Check(const DrawsCommand& command) {
    kolomir::HistoryFile history(command.historyPath);
    // Each finding as soon as it is made: a long history's first ones come at once, and none is
    // held.
    const kolomir::HistoryCheckCount check =
        kolomir::CheckHistory(history, [&command](const DrawsMessage& finding) {
            Out(Place(command.historyPath, finding.line) + ": " + kolomir::DrawsText(finding) +
                "\n");
        });
    history.Close();
    const std::int64_t problems = check.problems;
    const std::string count = std::to_string(check.drawCount);
    if (problems == 0) {
        Out(Tr(TextId::CheckAllWell, {command.historyPath, count}) + "\n");
        return kAllWell;
    }
    Out(Tr(TextId::CheckProblems, {command.historyPath, count, std::to_string(problems)}) + "\n");
    return kFound;
}

} // namespace

// A history that a cut-short write had left half written, put back by this command's read or
// write: what the command worked on is the file as it was before that write.
void TellOfRestoredFiles() {
    for (const std::string& path : kolomir::TakeRestoredFiles())
        Complain(path + ": " + std::string(Tr(TextId::FileRestored)));
}

int Run(const DrawsCommand& command) {
    switch (command.action) {
    case DrawsCommand::Action::Help:
        Out(kolomir::cli::DrawsHelp());
        return kAllWell;
    case DrawsCommand::Action::Version:
        Out(kolomir::cli::DrawsVersion());
        return kAllWell;
    case DrawsCommand::Action::Add:
        return Add(command);
    case DrawsCommand::Action::Import:
        return kolomir::cli::Import(command);
    case DrawsCommand::Action::Check:
        return Check(command);
    }
    return kAllWell;
}

int main(int argc, char** argv) {
    kolomir::UseSystemLanguage();
    const kolomir::cli::CommandArguments arguments(argc, argv);
    DrawsCommand command;
    try {
        command = kolomir::cli::ParseDrawsCommandLine(arguments.View());
    } catch (const kolomir::cli::UsageError& error) {
        Complain(error.what());
        static_cast<void>(kolomir::WriteAllOutput(STDERR_FILENO, kolomir::cli::DrawsUsage()));
        return kWrongArguments;
    }
    try {
        const int status = Run(command);
        TellOfRestoredFiles();
        return status;
    } catch (const kolomir::ReadError& error) {
        TellOfRestoredFiles();
        const std::string place = Place(error.Path(), error.Line());
        Complain(place + (place.empty() ? "" : ": ") + kolomir::ReadErrorText(error));
        return kFound;
    } catch (const kolomir::WriteError& error) {
        TellOfRestoredFiles();
        // A write's message has what to do on a line of its own; the file leads it.
        const std::string place = Place(error.Path(), 0);
        Complain(place + (place.empty() ? "" : ": ") + error.what());
        return kFound;
    } catch (const std::bad_alloc&) {
        Complain(Tr(TextId::OutOfMemory));
        return kFound;
    } catch (const std::exception& error) {
        TellOfRestoredFiles();
        Complain(error.what());
        return kFound;
    }
}
