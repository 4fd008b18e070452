// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Adding draws to the player's history: the one file Kolomir changes that he cannot make again.
// Every byte he has stays; the new lines go where the reader will read them, in the file's own
// encoding and line ends; the old file is kept as NAME.bak; and nothing is written when the file
// changed since it was read or cannot be replaced whole.

#include "files/draws_message.h"
#include "files/history_text.h"
#include "files/new_draw.h"
#include "platform/replace_file.h"
#include "shell/save_report.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// The line end of a new history, or of one whose lines have none yet: the system's own.
#ifdef _WIN32
inline constexpr LineEnd kSystemLineEnd = LineEnd::CrLf;
#else
inline constexpr LineEnd kSystemLineEnd = LineEnd::Lf;
#endif

/// Every byte of the history at UTF-8 `path`. Throws the ReadError a reader throws for a file it
/// cannot read ("File not found", ...), naming the file.
std::string ReadHistoryBytes(const std::string& path);

/// Every byte of the history at UTF-8 `path` when it still holds what `stamp` says it held when
/// it was read; else throws the SaveFailed of AddDrawsToHistory for a file changed since.
std::string ReadHistoryBytes(const std::string& path, const ContentStamp& stamp);

/// The draws could not go into this history (AppendDraws refused them): nothing was written.
class DrawsRefused : public SaveFailed {
public:
    DrawsRefused(const std::string& message, std::string path, DrawsMessage why)
        : SaveFailed(message, std::move(path)), why_(std::move(why)) {}
    const DrawsMessage& Why() const { return why_; }

private:
    DrawsMessage why_;
};

/// What adding draws did.
struct DrawsAdded {
    std::string backup; ///< where the old file is kept; empty when there was none
    std::string note;   ///< for the player: something of the old file not kept (its owner)
};

/// Adds `draws`, in the order given, to the history at UTF-8 `path`, which held `read` when it
/// was read (ReadHistoryBytes): the new bytes are the old ones with AppendDraws's insertion made,
/// written beside the file, put on the disk and renamed over it, with the file's permissions;
/// the old file is kept as `path` + ".bak". Nothing is written, and the file stays as it was,
/// when the draws cannot go in (DrawsRefused), when the file no longer holds `read`, or when it
/// cannot be replaced (read-only, a full disk, locked by another program): a SaveFailed names
/// the file, the reason and what the player can do. No draws write nothing.
DrawsAdded AddDrawsToHistory(const std::string& path, std::string_view read,
                             std::span<const NewDraw> draws, LineEnd whenNone = kSystemLineEnd);

/// The message of the SaveFailed that AddDrawsToHistory throws for `error`.
std::string HistoryNotWrittenText(const ReplaceError& error);

/// A message of the draws' rules (DrawsMessage) in the current language, without its line
/// number, which each front end shows in its own way.
std::string DrawsText(const DrawsMessage& message);

} // namespace kolomir
