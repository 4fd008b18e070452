// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/write_error.h"

#include "files/utf8_path.h"
#include "platform/replace_file.h"
#include "text/texts.h"

namespace kolomir {

// Turns a ReplaceError into the player's text and the file to name with it; a backup's path is cut
// to its last component before it enters a text.
std::string BackupWhy(const ReplaceError& error) {
    const std::string backup = Utf8OfPath(PathFromUtf8(error.Other()).filename());
    return Tr(error.Problem() == ReplaceProblem::BackupInTheWay ? TextId::SaveWhyBackupInTheWay
                                                                : TextId::SaveWhyBackupRefused,
              {backup});
}

std::string BackupWhat(const ReplaceError& error) {
    // Every problem but BackupRefused falls through to the advice on moving the backup, so this
    // suits only the two backup problems.
    if (error.Problem() == ReplaceProblem::BackupRefused)
        return std::string(Tr(TextId::SaveDoAllowBackup));
    return Tr(TextId::SaveDoMoveBackup, {Utf8OfPath(PathFromUtf8(error.Other()).filename())});
}

const std::string& FileOfProblem(const ReplaceError& error) {
    switch (error.Problem()) {
    case ReplaceProblem::BackupInTheWay:
    case ReplaceProblem::BackupRefused:
        // Other() holds the backup's path here, so the file being written is named instead.
        return error.Path();
    default:
        return error.Other().empty() ? error.Path() : error.Other();
    }
}

} // namespace kolomir
