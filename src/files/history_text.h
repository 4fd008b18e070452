// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/byte_source.h"
#include "files/draws_message.h"
#include "files/history_facts.h"
#include "files/new_draw.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kolomir {

/// How a history's text is stored.
enum class TextEncoding {
    Ascii,    ///< bytes below 128 only: any 8-bit encoding and UTF-8 alike
    EightBit, ///< bytes above 127 that are not UTF-8: a code page such as Windows-1251
    Utf8,
    Utf16Le,
    Utf16Be,
};

enum class LineEnd { CrLf, Lf };

/// What a history's text is, so that lines added to it are written as it is.
struct HistoryTextForm {
    TextEncoding encoding = TextEncoding::Ascii;
    bool byteOrderMark = false;
    /// The line end of the file's last line end, where the new lines go: what the player's
    /// editor wrote last. The caller's default when the file has none.
    LineEnd lineEnd = LineEnd::Lf;
    bool lineEndFound = false;  ///< false: no line end in the file; lineEnd is the default
    bool mixedLineEnds = false; ///< both CR LF and LF alone end lines of the file

    bool operator==(const HistoryTextForm&) const = default;
};

/// Tells how the history of `facts` is written: its encoding as the reader decides it (and, for
/// bytes, whether they are ASCII, UTF-8 or another 8-bit code), and its line ends in the part
/// the reader reads; `whenNone` stands for the line end of a file without one.
HistoryTextForm DescribeHistoryText(const HistoryFacts& facts, LineEnd whenNone);
/// The same of the history `file` in memory.
HistoryTextForm DescribeHistoryText(std::string_view file, LineEnd whenNone);

/// New bytes for a history file and where they go: the file becomes its bytes up to `offset`,
/// then `bytes`, then the rest of its bytes, so that not one of them is lost.
struct HistoryInsertion {
    std::size_t offset = 0; ///< the file's size, or where an end mark stops the reader
    std::string bytes;

    bool operator==(const HistoryInsertion&) const = default;
};

/// The insertion that adds draws to a history, or why it cannot be made.
struct HistoryAppend {
    std::optional<HistoryInsertion> insertion;
    std::optional<DrawsMessage> refusal;
};

/// The line written for a draw, without its line end: the draw number and the six numbers in
/// the order given, one blank between them ("1239 5 12 18 33 40 41").
std::string DrawLine(const NewDraw& draw);

/// The bytes that add `draws`, in the order given, to the history of `facts`, one line each, in
/// the file's encoding and line end (`whenNone` for a file without one). A line end goes first
/// where the reader's last line has none. The lines go where the reader stops: at the end of the
/// text, or in front of the byte 26 that ends it, which stays behind them. Refused when a draw is
/// not one of the game, when the reader would not reach the new lines (its load ends in an error
/// first, or the history would pass 50000 draws), when its lines end in CR alone (the reader
/// takes them as one line, to which lines of its own would add nothing readable), or when they
/// would change how the reader takes the file's start. No draws insert nothing.
HistoryAppend AppendDraws(const HistoryFacts& facts, std::span<const NewDraw> draws,
                          LineEnd whenNone);
/// The same for the history `file` in memory.
HistoryAppend AppendDraws(std::string_view file, std::span<const NewDraw> draws, LineEnd whenNone);

/// The file's bytes with `insertion` made.
std::string ApplyInsertion(std::string_view file, const HistoryInsertion& insertion);

/// Gives `write` the bytes of `source` with `insertion` made, a block at a time, in order: what
/// ApplyInsertion makes, never holding the file.
void ApplyInsertion(ByteSource& source, const HistoryInsertion& insertion,
                    const std::function<void(std::string_view bytes)>& write);

} // namespace kolomir
