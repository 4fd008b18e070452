// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/add_draws.h"

#include "files/history_facts.h"
#include "files/history_scan.h"
#include "files/read_error.h"
#include "files/utf8_path.h"
#include "platform/input_file.h"
#include "platform/reading_lock.h"
#include "platform/replace_file.h"
#include "text/texts.h"

namespace kolomir {

namespace {

// "The history was not changed: why", and on the next line what the player can do.
std::string Message(std::string_view why, std::string_view what) {
    return Tr(TextId::HistoryNotChanged, {why}) + "\n" + std::string(what);
}

std::string FailedStep(const ReplaceError& error) {
    switch (error.Failure()) {
    case FileFailure::NotFound:
    case FileFailure::BadName:
        return Message(Tr(TextId::SaveWhyNoFolder), Tr(TextId::HistoryDoAgain));
    case FileFailure::AccessDenied:
        return Message(Tr(TextId::SaveWhyDenied), Tr(TextId::HistoryDoAgain));
    case FileFailure::TooManyOpenFiles:
        return Message(Tr(TextId::SaveWhyTooManyFiles), Tr(TextId::HistoryDoAgain));
    case FileFailure::Other:
        break;
    }
    return Message(IoErrorMessage(FileFailure::Other, error.Code()), Tr(TextId::HistoryDoAgain));
}

std::string SizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kKiB = 1024;
    return Tr(TextId::SizeKilobytes, {std::to_string((bytes + kKiB - 1) / kKiB)});
}

} // namespace

std::string HistoryNotWrittenText(const ReplaceError& error) {
    const bool link = !error.Other().empty();
    switch (error.Problem()) {
    case ReplaceProblem::Failed:
        return FailedStep(error);
    case ReplaceProblem::IsFolder:
        return Message(Tr(link ? TextId::SaveWhyLinkToFolder : TextId::SaveWhyFolder),
                       Tr(TextId::HistoryDoNameFile));
    case ReplaceProblem::NotAFile:
        return Message(Tr(link ? TextId::SaveWhyLinkToNotAFile : TextId::SaveWhyNotAFile),
                       Tr(TextId::HistoryDoNameFile));
    case ReplaceProblem::ReadOnly:
        return Message(Tr(TextId::SaveWhyReadOnly), Tr(TextId::HistoryDoClearReadOnly));
    case ReplaceProblem::Changed:
        return Message(Tr(TextId::HistoryWhyChanged), Tr(TextId::HistoryDoReadAgain));
    case ReplaceProblem::DiskFull:
        if (error.Needed() > error.Available())
            return Message(
                Tr(TextId::SaveWhyDiskFull),
                Tr(TextId::SaveDoFreeMore, {SizeText(error.Needed() - error.Available())}));
        return Message(Tr(TextId::SaveWhyDiskFull), Tr(TextId::SaveDoFreeSpace));
    case ReplaceProblem::Locked:
        return Message(Tr(TextId::SaveWhyLocked), Tr(TextId::HistoryDoCloseOther));
    case ReplaceProblem::HardLinks:
        return Message(Tr(TextId::SaveWhyHardLinks), Tr(TextId::HistoryDoOwnCopy));
    case ReplaceProblem::Stopped:
        return Message(Tr(TextId::SaveWhyStopped), Tr(TextId::SaveAsItWas));
    case ReplaceProblem::NotRestored:
        return Tr(TextId::HistoryNotRestored, {Utf8OfPath(PathFromUtf8(error.Path()).filename())});
    case ReplaceProblem::Busy:
        return Message(Tr(TextId::SaveWhyBusy), Tr(TextId::HistoryDoWaitOther));
    case ReplaceProblem::Interrupted:
        return Message(Tr(TextId::SaveWhyInterrupted), Tr(TextId::SaveDoUndoInterrupted));
    case ReplaceProblem::BackupInTheWay:
    case ReplaceProblem::BackupRefused:
        return Message(BackupWhy(error), BackupWhat(error));
    }
    return FailedStep(error);
}

namespace {

// The draws as they go in now: those already held with the same numbers drop out; one held with
// other numbers, which the player never saw, stops the whole.
std::vector<NewDraw> JudgedAgain(const std::string& path, const HistoryIndex& history,
                                 std::span<const NewDraw> draws, DrawsAdded& added) {
    std::vector<NewDraw> still;
    for (const NewDraw& draw : draws) {
        const HistoryIndex::Entry* held = history.Find(draw.draw);
        if (!held) {
            still.push_back(draw);
            continue;
        }
        if (SameNumbers(held->numbers, draw.numbers)) {
            added.alreadyThere.push_back(
                {.id = DrawsMessageId::DrawPresent, .line = held->line, .draw = draw.draw});
            continue;
        }
        const DrawsMessage conflict{.id = DrawsMessageId::DrawConflicts,
                                    .line = held->line,
                                    .draw = draw.draw,
                                    .numbers = held->numbers};
        throw DrawsRefused(Tr(TextId::HistoryNotChanged, {DrawsText(conflict)}), path, conflict);
    }
    return still;
}

// The history as it was, read through the replace that writes the new one: written in place,
// the file itself soon holds the new lines, which a read of it would take for old ones.
class OldHistory final : public ByteSource {
public:
    explicit OldHistory(ReplacingFile& file) : file_(file) {}
    std::size_t Read(char* into, std::size_t size) override {
        const std::size_t got = file_.ReadOld(into, size, at_);
        at_ += got;
        return got;
    }

private:
    ReplacingFile& file_;
    std::uint64_t at_ = 0;
};

[[noreturn]] void ThrowNotWritten(const ReplaceError& error) {
    throw HistoryNotWritten(HistoryNotWrittenText(error), FileOfProblem(error));
}

} // namespace

DrawsAdded AddDrawsToHistory(const std::string& path, const ContentStamp& judgedOn,
                             std::span<const NewDraw> draws, LineEnd whenNone) {
    if (draws.empty())
        return {};
    FileLock lock;
    try {
        lock = WritingLock(path);
        // A file another program holds is told of as the replace would tell of it, not as a
        // read denied.
        InputFile(path, OpenMode::Inspect).Close();
    } catch (const ReplaceError& error) {
        ThrowNotWritten(error);
    } catch (const FileError& error) {
        if (error.Failure() == FileFailure::NotFound)
            ThrowReadError(error);
        ThrowNotWritten(ReplaceError(ReplaceProblemOf(error.Code()), error.Code(), path));
    }
    // Read under the lock, a block at a time: what the new content is based on cannot change
    // until it is in place.
    const HistoryFacts facts = ReadHistoryFacts(path, HistoryLock::HeldByCaller);
    DrawsAdded added;
    added.added.assign(draws.begin(), draws.end());
    if (facts.stamp != judgedOn)
        added.added = JudgedAgain(path, HistoryIndex(facts.scan), draws, added);
    if (added.added.empty())
        return added;
    const HistoryAppend append = AppendDraws(facts, added.added, whenNone);
    if (!append.insertion)
        throw DrawsRefused(Tr(TextId::HistoryNotChanged, {DrawsText(*append.refusal)}), path,
                           *append.refusal);

    ReplaceOptions options;
    // A copy of the old file, synced and renamed to NAME.bak only once whole, so that a crash
    // leaves the old backup or the new one, and never the history's only copy half written.
    options.keepBackup = true;
    options.expected = facts.stamp;
    options.size = facts.size + append.insertion->bytes.size();
    options.lockHeld = true;
    try {
        ReplacingFile file(path, options);
        OldHistory old(file);
        ApplyInsertion(old, *append.insertion, [&](std::string_view bytes) { file.Write(bytes); });
        const Replaced replaced = file.Commit();
        added.backup = replaced.backup;
        if (!replaced.ownerKept)
            added.note = Tr(TextId::HistoryOwnerChanged);
        return added;
    } catch (const ReplaceError& error) {
        ThrowNotWritten(error);
    }
}

TextId PasteStatusText(PasteStatus status) {
    switch (status) {
    case PasteStatus::Ignored:
        return TextId::PastePassedOver;
    case PasteStatus::Refused:
        return TextId::PasteRefused;
    case PasteStatus::New:
        return TextId::PasteNew;
    case PasteStatus::Present:
        return TextId::PastePresent;
    case PasteStatus::Conflict:
        return TextId::PasteConflict;
    case PasteStatus::RepeatedInPaste:
        return TextId::PasteRepeated;
    case PasteStatus::ConflictInPaste:
        return TextId::PasteConflictInPaste;
    }
    return TextId::PasteRefused;
}

} // namespace kolomir
