// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The journal of a file written in place, as SQLite keeps a rollback journal: the old content
// and what file it belongs to, whole on the disk before the first byte of the file is written
// over, and removed once the new content is whole. A journal found later tells of a write cut
// short, and puts the old content back.

#include "platform/replace_disk_posix.h"

#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace kolomir::replace {

/// Where the journal of the file `target` (a path without links) may be kept, in the order they
/// are tried: beside it, hidden, ".NAME.kolomir-journal"; for a file whose folder takes no new
/// file, in the user's state folder ($XDG_STATE_HOME/kolomir/journals, else
/// ~/.local/state/kolomir/journals), and failing that in a folder of the user's own in the
/// system's temporary folder, named by the file's path. With `make`, the folders are made where
/// they are missing.
std::vector<std::string> JournalPlaces(const std::string& target, bool make = false);

/// Whether a journal stands for `target`: a write in place under way, or one cut short.
bool JournalExists(const std::string& target);

/// Writes the journal of the file `fd`, whose state was `old` and whose path is `target`: its
/// whole content, synced, with its folder. Gives 0, the journal's path in `journal` and where
/// the content starts in it in `contentAt`, or the error number; -1 when the content read
/// differs from `expected`.
int WriteJournal(const Disk& disk, int fd, const struct stat& old, const std::string& target,
                 const std::optional<ContentStamp>& expected, std::string& journal,
                 std::uint64_t& contentAt);

/// Puts the content the journal `journal` holds back into the file `fd`, synced; 0 or the error
/// number.
int RestoreFromJournal(const Disk& disk, const std::string& journal, int fd);

/// What RepairFromJournal did.
enum class Repair {
    Nothing,  ///< no journal, or one of a write that had not yet changed the file
    Restored, ///< the old content is back
};

/// Puts back the old content of `target` where a journal tells of a write in place cut short, and
/// removes the journal; the caller holds the file's lock for writing. Throws ReplaceError
/// (Interrupted, naming `path` and the journal) when the journal is another user's or the file
/// cannot be written, and NotRestored when a step fails; the journal then stays for the next
/// try.
Repair RepairFromJournal(const Disk& disk, const std::string& path, const std::string& target);

} // namespace kolomir::replace
