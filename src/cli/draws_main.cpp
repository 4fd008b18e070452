// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kolomir-draws: keeps the draw history current from a script, by the same rules and through the
// same careful write as the window: add a draw, import results lines, check the history.

#include "cli/draws_command.h"
#include "files/history_check.h"
#include "files/history_scan.h"
#include "files/history_text.h"
#include "files/new_draw.h"
#include "files/paste_draws.h"
#include "files/read_error.h"
#include "platform/arguments.h"
#include "platform/write_all.h"
#include "shell/add_draws.h"
#include "shell/draw_dialogs.h"
#include "shell/texts.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using kolomir::DrawsMessage;
using kolomir::TextId;
using kolomir::Tr;
using kolomir::cli::DrawsCommand;

constexpr int kAllWell = 0;
constexpr int kFound = 1;
constexpr int kWrongArguments = 2;

void Out(std::string_view text) {
    static_cast<void>(kolomir::WriteAllOutput(STDOUT_FILENO, text));
}

void Complain(std::string_view message) {
    static_cast<void>(
        kolomir::WriteAllOutput(STDERR_FILENO, "kolomir-draws: " + std::string(message) + "\n"));
}

// As compilers and GNU tools name a place in a file, so that editors can jump to it.
std::string Place(const std::string& path, std::int64_t line) {
    return line > 0 ? path + ":" + std::to_string(line) : path;
}

std::string ReadStandardInput() {
#ifdef _WIN32
    static_cast<void>(::_setmode(::_fileno(stdin), _O_BINARY));
#endif
    std::string bytes;
    char buffer[1 << 16];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, stdin))
        bytes.append(buffer, got);
    if (std::ferror(stdin))
        throw kolomir::ReadError("I/O error reading standard input", "-");
    return bytes;
}

// Writes `draws` and tells what was done; the exit status.
int Write(const DrawsCommand& command, const std::string& read,
          const std::vector<kolomir::NewDraw>& draws) {
    const kolomir::DrawsAdded added = kolomir::AddDrawsToHistory(command.historyPath, read, draws);
    for (const kolomir::NewDraw& draw : draws)
        Out(Tr(TextId::DrawAdded, {kolomir::DrawLine(draw)}) + "\n");
    if (!added.backup.empty())
        Out(Tr(TextId::BackupKept, {added.backup}) + "\n");
    if (!added.note.empty())
        Out(added.note + "\n");
    return kAllWell;
}

int Add(const DrawsCommand& command) {
    const std::string read = kolomir::ReadHistoryBytes(command.historyPath);
    const kolomir::HistoryIndex history(kolomir::ScanHistory(read));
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
    return Write(command, read, {command.draw});
}

int Import(const DrawsCommand& command) {
    const std::string pasted =
        command.source == "-" ? ReadStandardInput() : kolomir::ReadHistoryBytes(command.source);
    const std::string read = kolomir::ReadHistoryBytes(command.historyPath);
    const kolomir::HistoryIndex history(kolomir::ScanHistory(read));
    const kolomir::PastePreview preview =
        kolomir::PreviewPaste(history, kolomir::PasteTextFromBytes(pasted));

    using kolomir::PasteStatus;
    std::size_t present = 0;
    std::size_t notAdded = 0;
    // Each line as understood: where it stands, the draw read from it, and what becomes of it.
    for (const kolomir::PasteRow& row : preview.rows) {
        std::string line = Place(command.source, row.line) + ": ";
        if (row.draw.draw != 0 && row.status != PasteStatus::Refused)
            line += kolomir::DrawLine(row.draw) + ": ";
        line += Tr(kolomir::PasteStatusText(row.status));
        for (const DrawsMessage& message : kolomir::PasteMessages(row))
            line += "\n    " + kolomir::DrawsText(message);
        Out(line + "\n");
        present += row.status == PasteStatus::Present || row.status == PasteStatus::RepeatedInPaste;
        notAdded += row.status == PasteStatus::Refused || row.status == PasteStatus::Conflict ||
                    row.status == PasteStatus::ConflictInPaste;
    }
    Out(Tr(TextId::PasteSummary, {std::to_string(preview.toAdd.size()), std::to_string(present),
                                  std::to_string(notAdded)}) +
        "\n");
    for (const kolomir::DrawRange& gap : preview.gaps)
        Out(kolomir::DrawsText(
                {.id = kolomir::DrawsMessageId::CheckGap, .draw = gap.first, .other = gap.last}) +
            "\n");
    if (preview.blocked) {
        Complain(Tr(TextId::HistoryNotChanged, {kolomir::DrawsText(*preview.blocked)}));
        return kFound;
    }
    const int status = notAdded > 0 ? kFound : kAllWell;
    if (preview.toAdd.empty())
        return status;
    if (!command.yes) {
        Out(std::string(Tr(TextId::PasteNotWritten)) + "\n");
        return status;
    }
    return std::max(status, Write(command, read, preview.toAdd));
}

int Check(const DrawsCommand& command) {
    const kolomir::HistoryCheck check =
        kolomir::CheckHistory(kolomir::ReadHistoryBytes(command.historyPath));
    std::size_t problems = 0;
    for (const DrawsMessage& finding : check.findings) {
        Out(Place(command.historyPath, finding.line) + ": " + kolomir::DrawsText(finding) + "\n");
        problems += kolomir::IsProblem(finding.id);
    }
    const std::string count = std::to_string(check.drawCount);
    if (problems == 0) {
        Out(Tr(TextId::CheckAllWell, {command.historyPath, count}) + "\n");
        return kAllWell;
    }
    Out(Tr(TextId::CheckProblems, {command.historyPath, count, std::to_string(problems)}) + "\n");
    return kFound;
}

} // namespace

int main(int argc, char** argv) {
    kolomir::UseSystemLanguage();
    const std::vector<std::string> arguments = kolomir::Utf8Arguments(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments)
        pointers.push_back(argument.c_str());
    DrawsCommand command;
    try {
        command = kolomir::cli::ParseDrawsCommandLine(pointers);
    } catch (const kolomir::cli::UsageError& error) {
        Complain(error.what());
        static_cast<void>(kolomir::WriteAllOutput(STDERR_FILENO, kolomir::cli::kDrawsUsage));
        return kWrongArguments;
    }
    try {
        switch (command.action) {
        case DrawsCommand::Action::Help:
            Out(kolomir::cli::kDrawsHelp);
            return kAllWell;
        case DrawsCommand::Action::Version:
            Out(kolomir::cli::kDrawsVersion);
            return kAllWell;
        case DrawsCommand::Action::Add:
            return Add(command);
        case DrawsCommand::Action::Import:
            return Import(command);
        case DrawsCommand::Action::Check:
            return Check(command);
        }
    } catch (const kolomir::ReadError& error) {
        // A save's message has what to do on a line of its own; the file leads it.
        const std::string place = Place(error.Path(), error.Line());
        Complain(place + (place.empty() ? "" : ": ") + error.what());
        return kFound;
    } catch (const std::bad_alloc&) {
        Complain(Tr(TextId::OutOfMemory));
        return kFound;
    } catch (const std::exception& error) {
        Complain(error.what());
        return kFound;
    }
    return kAllWell;
}
