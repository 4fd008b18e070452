// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace kolomir {

/// How the readers take the bytes of a file: as they are, or as UTF-16 text.
enum class TextUnits { Bytes, Utf16Le, Utf16Be };

/// The readers' decision on a file's start: its units and how many bytes of byte-order mark
/// they pass over (2 for UTF-16 with a mark, else 0).
struct TextStart {
    TextUnits units = TextUnits::Bytes;
    std::size_t markBytes = 0;

    bool operator==(const TextStart&) const = default;
};

/// How much of a file's start the decision looks at.
inline constexpr std::size_t kSniffedBytes = 4096;

/// Decides how a file that begins with `start` is read: UTF-16 with a byte-order mark, UTF-16
/// without one when a NUL stands beside nearly every character, always on the same side, or
/// else bytes. Only the first kSniffedBytes bytes count; the readers pass what their first read
/// gave.
TextStart DetectTextStart(std::string_view start);

/// Turns `units` UTF-16 units at `raw` into the bytes the readers scan: an ASCII unit is itself,
/// any other becomes a byte above 127, which separates numbers as a letter does.
void Utf16UnitsToBytes(const unsigned char* raw, std::size_t units, TextUnits order, char* out);

} // namespace kolomir
