// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kolomir {

/// The four parts of a program file's version.
struct FileVersion {
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Release = 0;
    std::uint16_t Build = 0;

    bool operator==(const FileVersion&) const = default;
};

/// The file version in the version record of the executable at UTF-8 `fileName`: the version
/// resource on Windows, the record section of the ELF image elsewhere. Nothing when the file is
/// missing, carries no record, or is cut short or damaged.
std::optional<FileVersion> ReadVersion(const std::string& fileName);

} // namespace kolomir
