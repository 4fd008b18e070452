// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws > Add draw... and Paste draws...: the dialogs' models, the careful write of the history,
// and the history read again as at start, so that every view shows the draws just added.
#include "files/add_draws.h"
#include "files/history_facts.h"
#include "files/new_draw.h"
#include "files/read_combs.h"
#include "files/read_error.h"
#include "platform/create_file.h"
#include "platform/file_error.h"
#include "shell/draw_dialogs.h"
#include "shell/error_box_text.h"
#include "shell/messages.h"
#include "shell/window_shell.h"
#include "text/texts.h"

namespace kolomir {

bool WindowShell::OfferNewHistory(const std::string& question) {
    if (!front_.Ask(applicationTitle_, question))
        return false;
    try {
        // Never over a history that appeared meanwhile: the player's own file comes first.
        CreateEmptyFile(kHistoryFileName);
    } catch (const FileError& error) {
        ThrowReadError(error);
    }
    return true;
}

namespace {

// The history as adding draws needs it, read a block at a time. One whose lines end in CR alone
// is refused before the player types a draw for it: nothing can go into it.
HistoryFacts FactsOfHistory() {
    HistoryFacts facts = ReadHistoryFacts(kHistoryFileName);
    if (facts.scan.crAlone)
        throw ReadError(DrawsText({.id = DrawsMessageId::HistoryCrAlone}), kHistoryFileName);
    return facts;
}

} // namespace

std::optional<HistoryIndex> WindowShell::HistoryToAddTo() {
    std::optional<HistoryFacts> facts;
    try {
        facts = FactsOfHistory();
    } catch (const ReadError& error) {
        if (error.Problem() != ReadProblem::FileMissing)
            throw;
        if (!OfferNewHistory(MissingHistoryQuestion(error)))
            return std::nullopt;
        ReloadHistory();
        facts = FactsOfHistory();
    }
    historyRead_ = facts->stamp;
    return HistoryIndex(facts->scan);
}

void WindowShell::ReloadHistory() {
    const SkippedLines skipped = ReadCombs(model_, kHistoryFileName);
    model_.DrawCursor = model_.DrawCount + 1;
    PresentNumbers();
    if (!skipped.Empty())
        front_.ShowWarning(applicationTitle_,
                           WithPath(SkippedLinesText(skipped, kHistoryFileName), kHistoryFileName));
}

void WindowShell::WriteDraws(std::span<const NewDraw> draws) {
    const DrawsAdded added = AddDrawsToHistory(kHistoryFileName, historyRead_, draws);
    ReloadHistory();
    // Another program added some of them meanwhile: the player learns why they were not.
    std::string note = added.note;
    for (const DrawsMessage& message : added.alreadyThere)
        note.append(note.empty() ? "" : "\n").append(DrawsText(message));
    if (!note.empty())
        front_.ShowWarning(applicationTitle_, WithPath(note, kHistoryFileName));
}

void WindowShell::AddDraw() {
    bool written = false;
    Command([&] {
        std::optional<HistoryIndex> history = HistoryToAddTo();
        if (!history)
            return;
        AddDrawModel draw{std::move(*history)};
        // A question answered no goes back to the dialog, the entries as they were.
        while (front_.EditNewDraw(draw)) {
            const AddDrawCheck check = draw.Check();
            if (!check.CanConfirm())
                continue;
            if (check.state == AddDrawCheck::State::Ask &&
                !front_.Ask(applicationTitle_, draw.Question()))
                continue;
            const NewDraw added[] = {*draw.Draw()};
            WriteDraws(added);
            written = true;
            return;
        }
    });
    // The report on show was made from the history before.
    if (written && shown_)
        Show();
}

void WindowShell::PasteDraws() {
    bool written = false;
    Command([&] {
        std::optional<HistoryIndex> history = HistoryToAddTo();
        if (!history)
            return;
        PasteDrawsModel paste{std::move(*history)};
        if (!front_.ReviewPastedDraws(paste) || !paste.CanConfirm())
            return;
        WriteDraws(paste.ToAdd());
        written = true;
    });
    if (written && shown_)
        Show();
}

} // namespace kolomir
