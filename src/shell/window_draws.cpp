// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws > Add draw... and Paste draws...: the dialogs' models, the careful write of the history,
// and the history read again as at start, so that every view shows the draws just added.
#include "files/history_scan.h"
#include "files/read_combs.h"
#include "files/read_error.h"
#include "platform/create_file.h"
#include "platform/file_error.h"
#include "shell/add_draws.h"
#include "shell/draw_dialogs.h"
#include "shell/error_box_text.h"
#include "shell/messages.h"
#include "shell/texts.h"
#include "shell/window_shell.h"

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

std::optional<std::string> WindowShell::HistoryToAddTo() {
    try {
        return ReadHistoryBytes(kHistoryFileName);
    } catch (const ReadError& error) {
        if (error.Problem() != ReadProblem::FileMissing)
            throw;
        if (!OfferNewHistory(MissingHistoryQuestion(error)))
            return std::nullopt;
    }
    ReloadHistory();
    return ReadHistoryBytes(kHistoryFileName);
}

void WindowShell::ReloadHistory() {
    const SkippedLines skipped = ReadCombs(model_, kHistoryFileName);
    model_.DrawCursor = model_.DrawCount + 1;
    PresentNumbers();
    if (!skipped.Empty())
        front_.ShowWarning(applicationTitle_,
                           WithPath(SkippedLinesText(skipped, kHistoryFileName), kHistoryFileName));
}

void WindowShell::WriteDraws(const std::string& read, std::span<const NewDraw> draws) {
    const DrawsAdded added = AddDrawsToHistory(kHistoryFileName, ContentStamp::Of(read), draws);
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
        const std::optional<std::string> read = HistoryToAddTo();
        if (!read)
            return;
        AddDrawModel draw{HistoryIndex(ScanHistory(*read))};
        // A question answered no goes back to the dialog, the entries as they were.
        while (front_.EditNewDraw(draw)) {
            const AddDrawCheck check = draw.Check();
            if (!check.CanConfirm())
                continue;
            if (check.state == AddDrawCheck::State::Ask &&
                !front_.Ask(applicationTitle_, draw.Question()))
                continue;
            const NewDraw added[] = {*draw.Draw()};
            WriteDraws(*read, added);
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
        const std::optional<std::string> read = HistoryToAddTo();
        if (!read)
            return;
        PasteDrawsModel paste{HistoryIndex(ScanHistory(*read))};
        if (!front_.ReviewPastedDraws(paste) || !paste.CanConfirm())
            return;
        WriteDraws(*read, paste.ToAdd());
        written = true;
    });
    if (written && shown_)
        Show();
}

} // namespace kolomir
