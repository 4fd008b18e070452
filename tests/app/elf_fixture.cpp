// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "elf_fixture.h"

#include "platform/version_record.h"

#include <QFile>
#include <QTest>

namespace kolomir::test {

namespace {

// Builds version records and minimal ELF images in memory, in either byte order, and writes bytes
// to disk. Writer gathers the bytes and applies the byte order to integers; RecordBytes and
// MakeElf each fill one of their own. MakeElf computes its offsets before writing, so the parts
// must be appended in that same order: header, content, names, padding, section table.
class Writer {
public:
    explicit Writer(bool bigEndian) : bigEndian_(bigEndian) {}

    // Writes the low width bytes of value: 0x0102 with width 2 becomes 01 02 in big-endian order
    // and 02 01 in little-endian.
    void Put(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) {
            const int shift = bigEndian_ ? 8 * (width - 1 - i) : 8 * i;
            bytes.append(static_cast<char>((value >> shift) & 0xFF));
        }
    }
    // Grows the buffer with zeros; one that is already long enough is left as it is.
    void PadTo(qsizetype size) {
        while (bytes.size() < size)
            bytes.append('\0');
    }

    QByteArray bytes;

private:
    bool bigEndian_;
};

} // namespace

QByteArray RecordBytes(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                       std::uint16_t build, bool bigEndian, bool goodSignature) {
    Writer out(bigEndian);
    for (const char c : kVersionSignature)
        out.bytes.append(c);
    if (!goodSignature)
        out.bytes[7] = '\x02';
    // Two 16-bit parts share one 32-bit word, the first in the high half: 1 and 2 give 0x00010002,
    // stored little-endian as 02 00 01 00.
    out.Put((std::uint64_t{major} << 16) | minor, 4);
    out.Put((std::uint64_t{release} << 16) | build, 4);
    return out.bytes;
}

QByteArray MakeElf(const ElfLayout& layout) {
    const int word = layout.is64 ? 8 : 4;
    const int headerSize = layout.is64 ? 64 : 52;
    const int entrySize = layout.is64 ? 64 : 40;
    // The leading zero byte is the empty name at offset 0, used by the null section. The lengths
    // are given explicitly so that the zero bytes are kept.
    const QByteArray names = QByteArray("\0", 1) + layout.sectionName + QByteArray("\0", 1) +
                             QByteArray(".shstrtab\0", 10);
    const std::uint64_t contentAt = std::uint64_t(headerSize);
    const std::uint64_t namesAt = contentAt + std::uint64_t(layout.content.size());
    // Rounds up to a multiple of 8: an end at 93 gives 96, and 96 stays 96.
    const std::uint64_t tableAt = (namesAt + std::uint64_t(names.size()) + 7) / 8 * 8;

    Writer out(layout.bigEndian);
    out.bytes.append("\x7F"
                     "ELF");
    out.bytes.append(static_cast<char>(layout.is64 ? 2 : 1));
    out.bytes.append(static_cast<char>(layout.bigEndian ? 2 : 1));
    out.bytes.append('\x01');
    out.PadTo(16);
    out.Put(2, 2);    // e_type: executable
    out.Put(62, 2);   // e_machine
    out.Put(1, 4);    // e_version
    out.Put(0, word); // e_entry
    out.Put(0, word); // e_phoff
    out.Put(tableAt, word);
    out.Put(0, 4); // e_flags
    out.Put(std::uint64_t(headerSize), 2);
    out.Put(0, 2); // e_phentsize
    out.Put(0, 2); // e_phnum
    out.Put(std::uint64_t(entrySize), 2);
    out.Put(3, 2); // e_shnum
    out.Put(2, 2); // e_shstrndx
    out.bytes.append(layout.content);
    out.bytes.append(names);
    // Fills the gap left by the rounding, so the table starts at the offset already written in the
    // header.
    out.PadTo(qsizetype(tableAt));

    auto section = [&](std::uint64_t name, std::uint64_t type, std::uint64_t offset,
                       std::uint64_t size) {
        const qsizetype start = out.bytes.size();
        out.Put(name, 4);
        out.Put(type, 4);
        out.Put(0, word); // flags
        out.Put(0, word); // address
        out.Put(offset, word);
        out.Put(size, word);
        out.Put(0, 4); // link
        out.Put(0, 4); // info
        out.Put(1, word);
        out.Put(0, word); // entry size
        out.PadTo(start + entrySize);
    };
    section(0, 0, 0, 0);
    // A given sectionOffset changes just what the table claims; the content itself stays right
    // after the header.
    section(1, 1, layout.sectionOffset.value_or(contentAt), std::uint64_t(layout.content.size()));
    // The name table's own name follows the leading zero, the section's name and its closing zero:
    // 16 characters in the default name give offset 18.
    section(std::uint64_t(layout.sectionName.size()) + 2, 3, namesAt, std::uint64_t(names.size()));
    return out.bytes;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed check returns from this function, not from the test that called it.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace kolomir::test
