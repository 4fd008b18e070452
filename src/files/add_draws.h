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
#include "files/paste_draws.h"
#include "files/write_error.h"
#include "platform/replace_file.h"
#include "text/texts.h"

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

/// The history was not changed: it could not be replaced, or the draws could not go in. what()
/// says why and what the player can do.
class HistoryNotWritten : public WriteError {
public:
    using WriteError::WriteError;
};

/// The draws could not go into this history (AppendDraws refused them): nothing was written.
class DrawsRefused : public HistoryNotWritten {
public:
    DrawsRefused(const std::string& message, std::string path, DrawsMessage why)
        : HistoryNotWritten(message, std::move(path)), why_(std::move(why)) {}
    const DrawsMessage& Why() const { return why_; }

private:
    DrawsMessage why_;
};

/// What adding draws did.
struct DrawsAdded {
    std::vector<NewDraw> added; ///< the draws written, in the order given
    /// Draws that another program added with the same numbers since the player's draws were
    /// judged: there was nothing to add. Each with DrawsMessageId::DrawPresent.
    std::vector<DrawsMessage> alreadyThere;
    std::string backup; ///< where the old file is kept; empty when there was none
    std::string note;   ///< for the player: something of the old file not kept (its owner)
};

/// Adds `draws`, in the order given, to the history at UTF-8 `path`, whose content was stamped
/// `judgedOn` when the player's draws were judged against it. The history's lock is held from
/// the read that the new content is based on to the rename (WritingLock), so that a draw
/// another Kolomir adds meanwhile is read and kept; where the file changed since it was judged,
/// the draws are judged again: one now held with the same numbers is not added again
/// (alreadyThere), one now held with other numbers refuses the whole (DrawsRefused). The new
/// bytes are the old ones with AppendDraws's insertion made, replaced as ReplacingFile does, the
/// old file kept as `path` + ".bak". Nothing is written, and the file stays as it was, when the
/// draws cannot go in (DrawsRefused) or the file cannot be replaced (read-only, a full disk,
/// another program writing it for too long): a HistoryNotWritten names the file, the reason and
/// what the player can do. No draws write nothing.
DrawsAdded AddDrawsToHistory(const std::string& path, const ContentStamp& judgedOn,
                             std::span<const NewDraw> draws, LineEnd whenNone = kSystemLineEnd);

/// The message of the HistoryNotWritten that AddDrawsToHistory throws for `error`.
std::string HistoryNotWrittenText(const ReplaceError& error);

/// What a pasted line's status says, in the catalogue: the preview's and kolomir-draws' word.
TextId PasteStatusText(PasteStatus status);

} // namespace kolomir
