// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_encoding.h"

#include "files/read_error.h"
#include "text/texts.h"

#include <algorithm>
#include <cstring>

namespace kolomir {

namespace {

// The part of the start the first rule for UTF-16 without a mark looked at; a file it took for
// UTF-16 is still read so.
constexpr std::size_t kFirstRuleBytes = 4096;

bool StartsWith(const unsigned char* bytes, std::size_t got, std::string_view mark) {
    return got >= mark.size() && std::memcmp(bytes, mark.data(), mark.size()) == 0;
}

// How often a byte stands at even and at odd offsets.
struct Sides {
    std::size_t even = 0;
    std::size_t odd = 0;
};

template <class Test> Sides Count(const unsigned char* bytes, std::size_t pairs, Test test) {
    Sides sides;
    for (std::size_t i = 0; i < pairs; ++i) {
        sides.even += test(bytes[2 * i]);
        sides.odd += test(bytes[2 * i + 1]);
    }
    return sides;
}

bool IsNul(unsigned char byte) {
    return byte == 0;
}

bool IsLineEnd(unsigned char byte) {
    return byte == '\n' || byte == '\r';
}

// UTF-32 holds every character of a list in its lowest two bytes and NULs in the other two:
// "1" is 31 00 00 00 (or 00 00 00 31). Hardly a character of a list has a NUL as its lowest byte.
bool LooksLikeUtf32(const unsigned char* bytes, std::size_t got) {
    const std::size_t quads = got / 4;
    if (quads < 4)
        return false;
    std::size_t nuls[4] = {};
    for (std::size_t i = 0; i < quads; ++i) {
        for (std::size_t k = 0; k < 4; ++k)
            nuls[k] += bytes[4 * i + k] == 0;
    }
    const std::size_t few = quads / 16;
    const std::size_t nearlyAll = quads - few;
    const bool little = nuls[2] >= nearlyAll && nuls[3] >= nearlyAll && nuls[0] <= few;
    const bool big = nuls[0] >= nearlyAll && nuls[1] >= nearlyAll && nuls[3] <= few;
    return little || big;
}

} // namespace

// A Windows editor saves "Unicode" text as UTF-16, mostly with a byte-order mark. Read as bytes,
// such a file would hold no number past a line's first digit, so the player would get an empty
// list and no hint; read as UTF-16 it gives his numbers.
TextStart DetectTextStart(std::string_view start) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(start.data());
    const std::size_t got = std::min(start.size(), kSniffedBytes);
    // UTF-32's little-endian mark begins with UTF-16's.
    if (StartsWith(bytes, got, std::string_view("\xFF\xFE\0\0", 4)) ||
        StartsWith(bytes, got, std::string_view("\0\0\xFE\xFF", 4)))
        return {TextUnits::Bytes, 0, true};
    if (StartsWith(bytes, got, "\xFF\xFE"))
        return {TextUnits::Utf16Le, 2};
    if (StartsWith(bytes, got, "\xFE\xFF"))
        return {TextUnits::Utf16Be, 2};
    if (got / 2 < 8)
        return {};

    // Without a mark, first as it always was: over the first 4 KiB, a NUL beside every ASCII
    // character, always on the same side, and hardly ever on the other (Cyrillic, say, has 04
    // where ASCII has 00).
    const std::size_t firstPairs = std::min(got, kFirstRuleBytes) / 2;
    const Sides firstNuls = Count(bytes, firstPairs, IsNul);
    if (firstNuls.odd >= firstPairs / 2 && firstNuls.even <= firstPairs / 16)
        return {TextUnits::Utf16Le, 0};
    if (firstNuls.even >= firstPairs / 2 && firstNuls.odd <= firstPairs / 16)
        return {TextUnits::Utf16Be, 0};

    if (LooksLikeUtf32(bytes, got))
        return {TextUnits::Bytes, 0, true};

    // Then over the whole block, for a list that opens with a page of Russian: its spaces, digits
    // and line ends still put a NUL beside one unit in eight at the least, all on the same side,
    // and every line end stands on the other. Bytes that merely hold a NUL or two have their
    // line ends on either side.
    // A line end of UTF-16 has a NUL beside it, too; a byte 0A or 0D beside anything else is a
    // line end of bytes.
    const std::size_t pairs = got / 2;
    const Sides nuls = Count(bytes, pairs, IsNul);
    const Sides lineEnds = Count(bytes, pairs, IsLineEnd);
    Sides unitLineEnds;
    for (std::size_t i = 0; i < pairs; ++i) {
        unitLineEnds.even += IsLineEnd(bytes[2 * i]) && bytes[2 * i + 1] == 0;
        unitLineEnds.odd += IsLineEnd(bytes[2 * i + 1]) && bytes[2 * i] == 0;
    }
    const std::size_t few = pairs / 16;
    const std::size_t enough = std::max<std::size_t>(pairs / 8, 1);
    if (nuls.odd >= enough && nuls.even <= few && lineEnds.odd == 0 &&
        unitLineEnds.even == lineEnds.even)
        return {TextUnits::Utf16Le, 0};
    if (nuls.even >= enough && nuls.odd <= few && lineEnds.even == 0 &&
        unitLineEnds.odd == lineEnds.odd)
        return {TextUnits::Utf16Be, 0};
    return {};
}

void ThrowUtf32Refused(const std::string& path) {
    throw ReadError(std::string(Tr(TextId::Utf32Refused)), path);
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
