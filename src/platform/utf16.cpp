// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/utf16.h"

#include <climits>
#include <windows.h>

namespace kolomir {

// Converts text between UTF-8 and UTF-16 with two system calls each way, the first to learn the
// length and the second to fill a string of that length. Malformed UTF-8 gives nullopt, while the
// way back has no failure value and gives an empty string.
std::optional<std::wstring> WideFromUtf8(std::string_view text) {
    // The system call rejects a length of 0, so without this an empty text would pass for
    // malformed.
    if (text.empty())
        return std::wstring();
    if (text.size() > std::size_t(INT_MAX))
        return std::nullopt;
    // The explicit size keeps a terminator out of the count: the 4 bytes of U+1F600 give 2 units.
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                             int(text.size()), nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring wide(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), wide.data(),
                          length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
    if (text.empty() || text.size() > std::size_t(INT_MAX))
        return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                             nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string utf8(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), length, nullptr,
                          nullptr);
    return utf8;
}

} // namespace kolomir
