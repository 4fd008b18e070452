// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small hand-made ELF files, so the version reader can be tried on layouts and damage that
// a real build never produces.

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace kolomir::test {

struct ElfLayout {
    bool is64 = true;
    bool bigEndian = false;
    QByteArray sectionName = ".kolomir.version";
    QByteArray content;
    std::optional<std::uint64_t> sectionOffset; ///< where the section claims its bytes are
};

/// A version record's bytes in the given byte order, with the real or another signature.
QByteArray RecordBytes(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                       std::uint16_t build, bool bigEndian = false, bool goodSignature = true);

/// An ELF file with a null section, the one section of `layout` and the section-name table.
QByteArray MakeElf(const ElfLayout& layout);

/// Writes `bytes` to `path`; fails the test when it cannot.
void WriteBytes(const QString& path, const QByteArray& bytes);

} // namespace kolomir::test
