// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/read_version.h"

#include "platform/utf16.h"

#include <windows.h>

#include <vector>

namespace kolomir {

// Reads the fixed version record of a file's Windows version resource and gives its four 16-bit
// parts, or nothing when the path cannot be converted or a step of the size, load and query
// sequence fails.
std::optional<FileVersion> ReadVersion(const std::string& fileName) {
    const std::optional<std::wstring> path = WideFromUtf8(fileName);
    if (!path)
        return std::nullopt;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path->c_str(), &ignored);
    if (size == 0)
        return std::nullopt;
    // Released on every way out, the early ones included.
    std::vector<unsigned char> record(size);
    if (!GetFileVersionInfoW(path->c_str(), 0, size, record.data()))
        return std::nullopt;
    void* root = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.data(), L"\\", &root, &length) || root == nullptr ||
        length < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    // The query's pointer leads into record's own bytes, so the numbers are copied out before the
    // vector goes.
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(root);
    // Each 32-bit half packs two parts, high word first: 0x00020005 gives 2, then 5.
    return FileVersion{std::uint16_t(fixed->dwFileVersionMS >> 16 & 0xFFFF),
                       std::uint16_t(fixed->dwFileVersionMS & 0xFFFF),
                       std::uint16_t(fixed->dwFileVersionLS >> 16 & 0xFFFF),
                       std::uint16_t(fixed->dwFileVersionLS & 0xFFFF)};
}

} // namespace kolomir
