// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kolomir {

/// How the readers take the bytes of a file: as they are, or as UTF-16 text.
enum class TextUnits { Bytes, Utf16Le, Utf16Be };

/// The readers' decision on a file's start: its units and how many bytes of byte-order mark
/// they pass over (2 for UTF-16 with a mark, else 0).
struct TextStart {
    TextUnits units = TextUnits::Bytes;
    std::size_t markBytes = 0;
    /// The text is UTF-32, which the readers refuse (ThrowUtf32Refused); units is then Bytes.
    bool utf32 = false;

    bool operator==(const TextStart&) const = default;
};

/// How much of a file's start the decision looks at: the readers' whole first block.
inline constexpr std::size_t kSniffedBytes = std::size_t(1) << 16;

/// Decides how a file that begins with `start` is read: UTF-32 (with a byte-order mark, or with
/// three NULs beside nearly every character) is marked to be refused; UTF-16 with a byte-order
/// mark, or without one when NULs stand beside its ASCII characters, nearly always on the same
/// side, is read as UTF-16; anything else as bytes. Only the first kSniffedBytes bytes count; the
/// readers pass their whole first block.
TextStart DetectTextStart(std::string_view start);

/// Throws the ReadError that refuses the UTF-32 file at `path` (empty: the bytes in memory),
/// saying how to make it readable.
[[noreturn]] void ThrowUtf32Refused(const std::string& path = {});

/// Turns `units` UTF-16 units at `raw` into the bytes the readers scan: an ASCII unit is itself,
/// any other becomes a byte above 127, which separates numbers as a letter does.
void Utf16UnitsToBytes(const unsigned char* raw, std::size_t units, TextUnits order, char* out);

} // namespace kolomir
