// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The version record that travels inside the program's own file: a section of its own in the
// ELF image, filled at build time from the project version. ReadVersion finds it by the
// section's name through the section headers, never by scanning the bytes, so the signature
// that the reader compares against cannot be mistaken for a record.

#include <array>
#include <cstdint>

namespace kolomir {

// A macro because the section attribute takes a string literal only.
#define KOLOMIR_VERSION_SECTION ".kolomir.version"

/// "KOLOMIR" and the record layout's number, so that a section of the same name written by
/// something else is not read as a version.
inline constexpr std::array<char, 8> kVersionSignature = {'K', 'O', 'L', 'O', 'M', 'I', 'R', 1};

/// The record as it lies in the section, the words in the file's own byte order. The file
/// version is two 32-bit words: major and minor in the most significant one, release and
/// build in the least significant one, each the high half first.
struct VersionRecord {
    std::array<char, 8> Signature;
    std::uint32_t FileVersionMS;
    std::uint32_t FileVersionLS;
};
static_assert(sizeof(VersionRecord) == 16);

} // namespace kolomir
