// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/save_report.h"

#include "platform/replace_file.h"
#include "shell/report_store.h"
#include "shell/texts.h"
#include "shell/utf8_path.h"

#include <cstdint>

namespace kolomir {

namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = kKiB * kKiB;

// "600 KB", "453 MB", rounded up: never less than what is wanted.
std::string SizeText(std::uint64_t bytes) {
    const bool large = bytes >= 10 * kMiB;
    const std::uint64_t unit = large ? kMiB : kKiB;
    return Tr(large ? TextId::SizeMegabytes : TextId::SizeKilobytes,
              {std::to_string((bytes + unit - 1) / unit)});
}

// "The report was not saved: why", and on the next line what the player can do.
std::string Message(std::string_view why, std::string_view what) {
    return Tr(TextId::ReportNotSaved, {why}) + "\n" + std::string(what);
}

std::string FailedStep(const ReplaceError& error) {
    switch (error.Failure()) {
    case FileFailure::NotFound:
    case FileFailure::BadName:
        return Message(Tr(TextId::SaveWhyNoFolder), Tr(TextId::SaveDoChooseFolder));
    case FileFailure::AccessDenied:
        return Message(Tr(TextId::SaveWhyDenied), Tr(TextId::SaveDoOwnFolder));
    case FileFailure::TooManyOpenFiles:
        return Message(Tr(TextId::SaveWhyTooManyFiles), Tr(TextId::SaveDoClosePrograms));
    case FileFailure::Other:
        break;
    }
    return Message(IoErrorMessage(FileFailure::Other, error.Code()), Tr(TextId::SaveDoElsewhere));
}

std::string DiskFull(const ReplaceError& error) {
    if (error.Needed() <= error.Available())
        return Message(Tr(TextId::SaveWhyDiskFull), Tr(TextId::SaveDoFreeSpace));
    return Message(Tr(TextId::SaveWhyDiskFull),
                   Tr(TextId::SaveDoFreeMore, {SizeText(error.Needed() - error.Available())}));
}

// What the player reads: what happened and what he can do.
std::string FailureText(const ReplaceError& error) {
    const bool link = !error.Other().empty();
    switch (error.Problem()) {
    case ReplaceProblem::Failed:
        return FailedStep(error);
    case ReplaceProblem::IsFolder:
        return Message(Tr(link ? TextId::SaveWhyLinkToFolder : TextId::SaveWhyFolder),
                       Tr(TextId::SaveDoAnotherName));
    case ReplaceProblem::NotAFile:
        return Message(Tr(link ? TextId::SaveWhyLinkToNotAFile : TextId::SaveWhyNotAFile),
                       Tr(TextId::SaveDoAnotherName));
    case ReplaceProblem::ReadOnly:
        return Message(Tr(TextId::SaveWhyReadOnly), Tr(TextId::SaveDoClearReadOnly));
    case ReplaceProblem::Changed:
        return Message(Tr(TextId::SaveWhyChanged), Tr(TextId::SaveDoAgain));
    case ReplaceProblem::DiskFull:
        return DiskFull(error);
    case ReplaceProblem::Locked:
        return Message(Tr(TextId::SaveWhyLocked), Tr(TextId::SaveDoCloseOther));
    case ReplaceProblem::HardLinks:
        return Message(Tr(TextId::SaveWhyHardLinks), Tr(TextId::SaveDoAvoidLinks));
    case ReplaceProblem::Stopped:
        return Message(Tr(TextId::SaveWhyStopped), Tr(TextId::SaveAsItWas));
    case ReplaceProblem::NotRestored:
        return Tr(TextId::SaveNotRestored, {Utf8OfPath(PathFromUtf8(error.Path()).filename())});
    }
    return FailedStep(error);
}

} // namespace

void ThrowSaveFailed(const ReplaceError& error) {
    // The file the problem is about: where the path's links lead, or the copy of the old content
    // a write in place could not put back.
    const std::string& file = error.Other().empty() ? error.Path() : error.Other();
    if (error.Problem() == ReplaceProblem::ReadOnly)
        throw SaveNeedsConsent(FailureText(error), file, Tr(TextId::SaveReadOnlyQuestion, {file}));
    if (error.Problem() == ReplaceProblem::Stopped)
        throw SaveStopped(FailureText(error), file);
    throw SaveFailed(FailureText(error), file);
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
            return std::string(Tr(TextId::SaveOwnerChanged)) + "\n" + path;
        } catch (const ReplaceError&) {
            throw;
        } catch (...) {
            // Not the file's own failure: only a file that cannot be put back tells more.
            file.Abandon();
            throw;
        }
    } catch (const ReplaceError& error) {
        ThrowSaveFailed(error);
    }
}

} // namespace kolomir
