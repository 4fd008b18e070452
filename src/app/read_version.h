// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace kolomir {

/// The four parts of a file version; meaningful only when Ok.
struct VersionInfo {
    bool Ok = false;
    std::uint16_t Major = 0;
    std::uint16_t Minor = 0;
    std::uint16_t Release = 0;
    std::uint16_t Build = 0;
};

/// Reads the version record of the executable at `fileName`; not Ok when the file is missing,
/// is no ELF image, is cut short or carries no valid record.
VersionInfo ReadVersion(const std::string& fileName);

} // namespace kolomir
