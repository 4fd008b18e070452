// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/save_report.h"

#include "files/read_error.h"
#include "files/utf8_path.h"
#include "platform/replace_file.h"
#include "shell/report_store.h"
#include "shell/table_view.h"
#include "text/texts.h"

#include <cstdint>

namespace kolomir {

namespace {

// Writes a report or a table to disk through a ReplacingFile and turns what goes wrong into text
// for the player. SaveReport and ExportTable stream their pieces into the file and commit it, then
// return an empty string, or a note when the owner was not kept. A ReplaceError from any of these
// steps ends in ThrowSaveFailed, which has FailureText choose the words and picks the exception
// type by the problem. Other exceptions reach the caller unchanged, unless abandoning the file
// fails with a ReplaceError of its own.
constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = kKiB * kKiB;

// "600 KB", "453 MB", rounded up: never less than what is wanted.
std::string SizeText(std::uint64_t bytes) {
    // Sizes below 10 MiB stay in the smaller unit, so rounding up adds less than 1 KiB to them.
    const bool large = bytes >= 10 * kMiB;
    const std::uint64_t unit = large ? kMiB : kKiB;
    // Adding unit - 1 before dividing rounds up: 1025 bytes give (1025 + 1023) / 1024 = 2.
    return Tr(large ? TextId::SizeMegabytes : TextId::SizeKilobytes,
              {std::to_string((bytes + unit - 1) / unit)});
}

// "The report was not saved: why" (or the headline given), and on the next line what the player can
// do.
std::string Message(TextId headline, std::string_view why, std::string_view what) {
    return Tr(headline, {why}) + "\n" + std::string(what);
}

// Failures with a known cause get their own reason and advice; Other leaves the switch and takes
// its reason from the error's code.
std::string FailedStep(TextId headline, const ReplaceError& error) {
    switch (error.Failure()) {
    case FileFailure::NotFound:
    case FileFailure::BadName:
        return Message(headline, Tr(TextId::SaveWhyNoFolder), Tr(TextId::SaveDoChooseFolder));
    case FileFailure::AccessDenied:
        return Message(headline, Tr(TextId::SaveWhyDenied), Tr(TextId::SaveDoOwnFolder));
    case FileFailure::TooManyOpenFiles:
        return Message(headline, Tr(TextId::SaveWhyTooManyFiles), Tr(TextId::SaveDoClosePrograms));
    case FileFailure::Other:
        break;
    }
    return Message(headline, IoErrorMessage(FileFailure::Other, error.Code()),
                   Tr(TextId::SaveDoElsewhere));
}

std::string DiskFull(TextId headline, const ReplaceError& error) {
    // Without a shortfall there is no amount to name, and the subtraction below would not give a
    // sensible size. With 50 MiB needed and 20 MiB available, the advice asks for 30 MB more.
    if (error.Needed() <= error.Available())
        return Message(headline, Tr(TextId::SaveWhyDiskFull), Tr(TextId::SaveDoFreeSpace));
    return Message(headline, Tr(TextId::SaveWhyDiskFull),
                   Tr(TextId::SaveDoFreeMore, {SizeText(error.Needed() - error.Available())}));
}

} // namespace

namespace {

// What the player reads: what happened and what he can do.
std::string FailureText(TextId headline, const ReplaceError& error) {
    const bool link = !error.Other().empty();
    switch (error.Problem()) {
    case ReplaceProblem::Failed:
        return FailedStep(headline, error);
    case ReplaceProblem::IsFolder:
        return Message(headline, Tr(link ? TextId::SaveWhyLinkToFolder : TextId::SaveWhyFolder),
                       Tr(TextId::SaveDoAnotherName));
    case ReplaceProblem::NotAFile:
        return Message(headline, Tr(link ? TextId::SaveWhyLinkToNotAFile : TextId::SaveWhyNotAFile),
                       Tr(TextId::SaveDoAnotherName));
    case ReplaceProblem::ReadOnly:
        return Message(headline, Tr(TextId::SaveWhyReadOnly), Tr(TextId::SaveDoClearReadOnly));
    case ReplaceProblem::Changed:
        return Message(headline, Tr(TextId::SaveWhyChanged), Tr(TextId::SaveDoAgain));
    case ReplaceProblem::DiskFull:
        return DiskFull(headline, error);
    case ReplaceProblem::Locked:
        return Message(headline, Tr(TextId::SaveWhyLocked), Tr(TextId::SaveDoCloseOther));
    case ReplaceProblem::HardLinks:
        return Message(headline, Tr(TextId::SaveWhyHardLinks), Tr(TextId::SaveDoAvoidLinks));
    case ReplaceProblem::Stopped:
        return Message(headline, Tr(TextId::SaveWhyStopped), Tr(TextId::SaveAsItWas));
    case ReplaceProblem::NotRestored:
        // The one problem whose text does not use `headline`; it names the file without its
        // folders.
        return Tr(TextId::SaveNotRestored, {Utf8OfPath(PathFromUtf8(error.Path()).filename())});
    case ReplaceProblem::Busy:
        return Message(headline, Tr(TextId::SaveWhyBusy), Tr(TextId::SaveDoWaitOther));
    case ReplaceProblem::Interrupted:
        return Message(headline, Tr(TextId::SaveWhyInterrupted), Tr(TextId::SaveDoUndoInterrupted));
    case ReplaceProblem::BackupInTheWay:
    case ReplaceProblem::BackupRefused:
        return Message(headline, BackupWhy(error), BackupWhat(error));
    }
    // Each case above returns, so only a value outside the listed ones gets here, and it is told
    // like Failed.
    return FailedStep(headline, error);
}

} // namespace

// Throws on every path, which the callers rely on: their handlers return nothing after it.
void ThrowSaveFailed(const ReplaceError& error, const SaveWords& words) {
    const std::string& file = FileOfProblem(error);
    // This type carries a question besides the message, so a caller can ask the player and try
    // again with replaceReadOnly set.
    if (error.Problem() == ReplaceProblem::ReadOnly)
        throw SaveNeedsConsent(FailureText(words.notSaved, error), file,
                               Tr(words.readOnlyQuestion, {file}));
    if (error.Problem() == ReplaceProblem::Stopped)
        throw SaveStopped(FailureText(words.notSaved, error), file);
    throw SaveFailed(FailureText(words.notSaved, error), file);
}

std::string SaveReport(const ReportStore& report, const std::string& path,
                       const SaveChoices& choices) {
    ReplaceOptions options;
    options.replaceReadOnly = choices.replaceReadOnly;
    options.stop = choices.stop;
    // A disk without room for the whole report shows before a byte of it is written.
    options.size = report.Size();
    try {
        ReplacingFile file(path, options);
        try {
            report.ForEachPiece([&](std::string_view piece) { file.Write(piece); });
            if (file.Commit().ownerKept)
                return {};
            // The report is saved by now: this text is a note for the caller to show, not a
            // failure.
            return std::string(Tr(TextId::SaveOwnerChanged)) + "\n" + path;
        } catch (const ReplaceError&) {
            // Without this handler the file's own errors would fall into the catch-all below and
            // reach Abandon; so they go straight to the outer handler.
            throw;
        } catch (...) {
            // Not the file's own failure: only a file that cannot be put back tells more.
            file.Abandon();
            // Passes on the first exception, such as a std::bad_alloc, as it was. If Abandon
            // throws a ReplaceError instead, this line is not reached and the outer handler
            // reports that one.
            throw;
        }
    } catch (const ReplaceError& error) {
        ThrowSaveFailed(error);
    }
}

std::string ExportTable(const TableSource& table, const std::string& path,
                        const SaveChoices& choices) {
    // Unlike SaveReport this sets no size, as WriteCsv hands out the text piece by piece and its
    // total is not at hand here.
    ReplaceOptions options;
    options.replaceReadOnly = choices.replaceReadOnly;
    options.stop = choices.stop;
    try {
        ReplacingFile file(path, options);
        try {
            table.WriteCsv([&](std::string_view lines) { file.Write(lines); });
            if (file.Commit().ownerKept)
                return {};
            return std::string(Tr(kTableWords.ownerChanged)) + "\n" + path;
        } catch (const ReplaceError&) {
            throw;
        } catch (...) {
            // Must come before the rethrow, as in SaveReport, so that a failure inside WriteCsv
            // gives up the replacement.
            file.Abandon();
            throw;
        }
    } catch (const ReplaceError& error) {
        // The table's own words replace the default ones that SaveReport uses, in the headline and
        // in the read-only question.
        ThrowSaveFailed(error, kTableWords);
    }
}

} // namespace kolomir
