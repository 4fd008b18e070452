// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/draws_actions.h"

#include "files/add_draws.h"
#include "files/history_text.h"
#include "platform/write_all.h"
#include "text/texts.h"

#include <unistd.h>

namespace kolomir::cli {

// Carries the output of kolomir-draws and the write that adds draws to its history. WriteDraws
// hands the draws to AddDrawsToHistory and reports from the result, not from the list it was
// given, so a draw found there already is not announced as added.
void Out(std::string_view text) {
    static_cast<void>(WriteAllOutput(STDOUT_FILENO, text));
}

void Complain(std::string_view message) {
    static_cast<void>(
        WriteAllOutput(STDERR_FILENO, "kolomir-draws: " + std::string(message) + "\n"));
}

std::string Place(const std::string& path, std::int64_t line) {
    return line > 0 ? path + ":" + std::to_string(line) : path;
}

int WriteDraws(const DrawsCommand& command, const ContentStamp& judgedOn,
               const std::vector<NewDraw>& draws) {
    const DrawsAdded added = AddDrawsToHistory(command.historyPath, judgedOn, draws);
    for (const DrawsMessage& message : added.alreadyThere)
        Out(DrawsText(message) + "\n");
    for (const NewDraw& draw : added.added)
        Out(Tr(TextId::DrawAdded, {DrawLine(draw)}) + "\n");
    if (!added.backup.empty())
        Out(Tr(TextId::BackupKept, {added.backup}) + "\n");
    if (!added.note.empty())
        Out(added.note + "\n");
    // Draws that were already there do not lower this to kFound; Import combines it with its own
    // status through std::max.
    return kAllWell;
}

} // namespace kolomir::cli
