// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_encoding.h"

#include <algorithm>

namespace kolomir {

// A Windows editor saves "Unicode" text as UTF-16, mostly with a byte-order mark. Read as bytes,
// such a file would hold no number past a line's first digit, so the player would get an empty
// list and no hint; read as UTF-16 it gives his numbers.
TextStart DetectTextStart(std::string_view start) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(start.data());
    const std::size_t got = start.size();
    if (got >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        return {TextUnits::Utf16Le, 2};
    if (got >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        return {TextUnits::Utf16Be, 2};
    const std::size_t pairs = std::min(got, kSniffedBytes) / 2;
    if (pairs < 8)
        return {};
    // Without a mark: a NUL beside every ASCII character, always on the same side, and hardly
    // ever on the other (Cyrillic, say, has 04 where ASCII has 00).
    std::size_t evenNuls = 0;
    std::size_t oddNuls = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        evenNuls += bytes[2 * i] == 0;
        oddNuls += bytes[2 * i + 1] == 0;
    }
    const std::size_t half = pairs / 2;
    const std::size_t few = pairs / 16;
    if (oddNuls >= half && evenNuls <= few)
        return {TextUnits::Utf16Le, 0};
    if (evenNuls >= half && oddNuls <= few)
        return {TextUnits::Utf16Be, 0};
    return {};
}

// Only ASCII carries meaning in a list, so each UTF-16 unit becomes one byte.
void Utf16UnitsToBytes(const unsigned char* raw, std::size_t units, TextUnits order, char* out) {
    const bool little = order == TextUnits::Utf16Le;
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned first = raw[2 * i];
        const unsigned second = raw[2 * i + 1];
        const unsigned unit = little ? first | second << 8 : first << 8 | second;
        out[i] = unit < 0x80 ? char(unit) : char(0x80);
    }
}

} // namespace kolomir
