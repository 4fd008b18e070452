// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/read_version.h"

#include "platform/version_record.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace kolomir {

namespace {

// ELF identification and header fields that the search for the record needs.
constexpr std::array<unsigned char, 4> kElfMagic = {0x7F, 'E', 'L', 'F'};
constexpr unsigned char kClass32 = 1;
constexpr unsigned char kClass64 = 2;
constexpr unsigned char kDataLittle = 1;
constexpr unsigned char kDataBig = 2;
// A header whose name-table index does not fit its two bytes holds this marker instead; the real
// index is then section 0's link.
constexpr std::uint16_t kSectionIndexExtended = 0xFFFF;
// A bound on what a sane executable holds, so a damaged header cannot make us read gigabytes.
constexpr std::uint64_t kMaxSections = 65536;
// The name table is read into memory whole, so this caps that one buffer at 1 MiB.
constexpr std::uint64_t kMaxNameTable = 1 << 20;

/// Reads little- or big-endian integers from a file, failing on any short read.
class ElfFile {
public:
    // A file that cannot be opened goes unreported here: the first Bytes call fails instead.
    ElfFile(const std::string& fileName, bool bigEndian, std::uint64_t size)
        : stream_(fileName, std::ios::binary), bigEndian_(bigEndian), size_(size) {}

    // The range is checked before the buffer is allocated, so a damaged count cannot ask for more
    // than the file holds. Subtracting avoids the wrap that offset + count could suffer: with a
    // size of 100, offset 90 and count 20, 20 exceeds the 10 bytes left and the read is refused.
    std::optional<std::vector<unsigned char>> Bytes(std::uint64_t offset, std::uint64_t count) {
        if (offset > size_ || count > size_ - offset)
            return std::nullopt;
        std::vector<unsigned char> bytes(static_cast<std::size_t>(count));
        stream_.seekg(static_cast<std::streamoff>(offset));
        stream_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
        if (!stream_)
            return std::nullopt;
        return bytes;
    }

    /// The unsigned integer of `width` bytes at `at` in `bytes`, in the file's byte order.
    std::uint64_t Word(const std::vector<unsigned char>& bytes, std::size_t at,
                       std::size_t width) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            // The most significant byte goes in first. Little-endian bytes 34 12 with width 2 are
            // taken from at + 1, then at, giving 0x1234. Nothing is checked here: the caller keeps
            // at + width within `bytes`, and width at 8 or less.
            const std::size_t index = bigEndian_ ? at + i : at + width - 1 - i;
            value = (value << 8) | bytes[index];
        }
        return value;
    }

private:
    std::ifstream stream_;
    bool bigEndian_;
    std::uint64_t size_;
};

/// Where the fields of a header sit, for the 32-bit and the 64-bit layout.
struct Layout {
    // Sizes and widths are byte counts; the rest are offsets from the start of the header or of
    // one section entry. The tables below fill these by position, so the order of the fields must
    // match theirs.
    std::size_t headerSize, shoff, shoffWidth, shentsize, shnum, shstrndx;
    std::size_t sectionSize, nameAt, offsetAt, sizeAt, linkAt, addrWidth;
};
constexpr Layout kLayout32 = {52, 32, 4, 46, 48, 50, 40, 0, 16, 20, 24, 4};
constexpr Layout kLayout64 = {64, 40, 8, 58, 60, 62, 64, 0, 24, 32, 40, 8};

// `name` is an offset into the name table, not text; `link` matters only for section 0.
struct Section {
    std::uint64_t name, offset, size, link;
};

std::optional<FileVersion> FindRecord(const std::string& fileName, std::uint64_t fileSize) {
    // The byte order must be known before an ElfFile can be made, so the identification bytes are
    // read through a stream of their own.
    std::ifstream probe(fileName, std::ios::binary);
    std::array<unsigned char, 6> ident{};
    if (!probe.read(reinterpret_cast<char*>(ident.data()), ident.size()))
        return std::nullopt;
    if (!std::equal(kElfMagic.begin(), kElfMagic.end(), ident.begin()))
        return std::nullopt;
    if ((ident[4] != kClass32 && ident[4] != kClass64) ||
        (ident[5] != kDataLittle && ident[5] != kDataBig))
        return std::nullopt;
    const Layout& at = ident[4] == kClass64 ? kLayout64 : kLayout32;
    ElfFile file(fileName, ident[5] == kDataBig, fileSize);

    const auto header = file.Bytes(0, at.headerSize);
    if (!header)
        return std::nullopt;
    const std::uint64_t shoff = file.Word(*header, at.shoff, at.shoffWidth);
    const std::uint64_t entrySize = file.Word(*header, at.shentsize, 2);
    std::uint64_t count = file.Word(*header, at.shnum, 2);
    std::uint64_t namesIndex = file.Word(*header, at.shstrndx, 2);
    // An offset below the file size keeps the later fileSize - shoff from wrapping. Entries may be
    // larger than the layout needs, but not smaller.
    if (shoff == 0 || shoff >= fileSize || entrySize < at.sectionSize)
        return std::nullopt;

    // Entries are stepped by the header's own entry size, while only the known part of each is
    // read: with 64-byte entries, index 3 lies at shoff + 192.
    auto sectionAt = [&](std::uint64_t index) -> std::optional<Section> {
        const auto bytes = file.Bytes(shoff + index * entrySize, at.sectionSize);
        if (!bytes)
            return std::nullopt;
        return Section{file.Word(*bytes, at.nameAt, 4),
                       file.Word(*bytes, at.offsetAt, at.addrWidth),
                       file.Word(*bytes, at.sizeAt, at.addrWidth), file.Word(*bytes, at.linkAt, 4)};
    };
    // Files with very many sections keep the true count and name-table index in section 0.
    if (count == 0 || namesIndex == kSectionIndexExtended) {
        const auto first = sectionAt(0);
        if (!first)
            return std::nullopt;
        if (count == 0)
            count = first->size;
        if (namesIndex == kSectionIndexExtended)
            namesIndex = first->link;
    }
    // A file cut anywhere before the end of its section headers is damaged, whatever part of
    // it is still there.
    if (count > kMaxSections || namesIndex >= count || count * entrySize > fileSize - shoff)
        return std::nullopt;

    const auto namesSection = sectionAt(namesIndex);
    if (!namesSection || namesSection->size > kMaxNameTable)
        return std::nullopt;
    const auto names = file.Bytes(namesSection->offset, namesSection->size);
    if (!names)
        return std::nullopt;
    const std::string_view wanted = KOLOMIR_VERSION_SECTION;

    // Section 0 is reserved and describes no real section.
    for (std::uint64_t index = 1; index < count; ++index) {
        const auto section = sectionAt(index);
        if (!section)
            return std::nullopt;
        // A name outside the table only rules out this section; skipping it also keeps the
        // subtraction for `room` from wrapping.
        if (section->name >= names->size())
            continue;
        const char* name = reinterpret_cast<const char*>(names->data()) + section->name;
        const std::size_t room = names->size() - static_cast<std::size_t>(section->name);
        // The last name may lack its NUL, so the scan stops at the table's end.
        if (std::string_view(name, strnlen(name, room)) != wanted)
            continue;
        // The first section with the wanted name decides: if it is too short or has the wrong
        // signature, no later one is tried.
        if (section->size < sizeof(VersionRecord))
            return std::nullopt;
        const auto record = file.Bytes(section->offset, sizeof(VersionRecord));
        if (!record || !std::equal(kVersionSignature.begin(), kVersionSignature.end(),
                                   record->begin(), [](char want, unsigned char have) {
                                       return static_cast<unsigned char>(want) == have;
                                   }))
            return std::nullopt;
        // Each word packs two parts, the higher in its upper half: 0x00020005 in the first gives
        // Major 2 and Minor 5.
        const std::uint64_t ms = file.Word(*record, 8, 4);
        const std::uint64_t ls = file.Word(*record, 12, 4);
        return FileVersion{
            static_cast<std::uint16_t>(ms >> 16), static_cast<std::uint16_t>(ms & 0xFFFF),
            static_cast<std::uint16_t>(ls >> 16), static_cast<std::uint16_t>(ls & 0xFFFF)};
    }
    return std::nullopt;
}

} // namespace

// The size is taken first because every later bounds check rests on it; the error_code form turns
// a missing file into an empty result instead of an exception.
std::optional<FileVersion> ReadVersion(const std::string& fileName) {
    std::error_code error;
    const auto size = std::filesystem::file_size(fileName, error);
    if (error)
        return std::nullopt;
    return FindRecord(fileName, size);
}

} // namespace kolomir
