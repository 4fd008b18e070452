// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/write_error.h"
#include "text/texts.h"

#include <atomic>
#include <string>
#include <utility>

namespace kolomir {

class ReplaceError;
class ReportStore;
class TableSource;

/// What the player has decided for a save, and how it is stopped.
struct SaveChoices {
    /// He has agreed to replace a file marked read-only (SaveNeedsConsent asked him).
    bool replaceReadOnly = false;
    /// Set from another thread to stop the save; the file then stays as it was. Must outlive
    /// the save.
    const std::atomic<bool>* stop = nullptr;
};

/// A save that did not happen, told of as every write is (WriteError).
class SaveFailed : public WriteError {
public:
    using WriteError::WriteError;
};

/// The file is marked read-only and the player has not agreed to replace it: nothing was
/// written. Question() asks whether to replace it anyway, which SaveChoices::replaceReadOnly
/// then does; what() tells what he can do when the question cannot be asked.
class SaveNeedsConsent : public SaveFailed {
public:
    SaveNeedsConsent(const std::string& message, std::string path, std::string question)
        : SaveFailed(message, std::move(path)), question_(std::move(question)) {}
    const std::string& Question() const { return question_; }

private:
    std::string question_;
};

/// A save that SaveChoices::stop ended; the file is as it was.
class SaveStopped : public SaveFailed {
public:
    using SaveFailed::SaveFailed;
};

/// Writes the report's bytes, exactly as the run printed them, to the file at UTF-8 `path`,
/// replacing it in one step as ReplacingFile does. On any failure the file stays as it was and a
/// SaveFailed names the file, the reason and what the player can do. Gives a note for
/// the player when the save could not keep something of the old file (its owner or group),
/// else an empty text.
std::string SaveReport(const ReportStore& report, const std::string& path,
                       const SaveChoices& choices = {});

/// Writes the table's CSV, as the command prints it, to the file at UTF-8 `path` as SaveReport
/// writes a report, with the same failures, told of as the table's.
std::string ExportTable(const TableSource& table, const std::string& path,
                        const SaveChoices& choices = {});

/// What a save tells the player about the thing it saves: that it was not saved, whether to
/// replace a read-only file with it, and that the file's owner was not kept.
struct SaveWords {
    TextId notSaved = TextId::ReportNotSaved;
    TextId readOnlyQuestion = TextId::SaveReadOnlyQuestion;
    TextId ownerChanged = TextId::SaveOwnerChanged;
};
inline constexpr SaveWords kTableWords{TextId::TableNotSaved, TextId::TableReadOnlyQuestion,
                                       TextId::TableOwnerChanged};

/// Throws what SaveReport throws for `error`: the SaveFailed, SaveNeedsConsent or SaveStopped
/// that tells the player of it in `words`.
[[noreturn]] void ThrowSaveFailed(const ReplaceError& error, const SaveWords& words = {});

} // namespace kolomir
