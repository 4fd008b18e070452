// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths travel through the window layer as UTF-8. std::filesystem reads a narrow string in the
// system's code page, which on Windows is not UTF-8: these go by its UTF-8 forms instead.

#include <filesystem>
#include <string>

namespace kolomir {

/// The path whose UTF-8 text is `text`.
inline std::filesystem::path PathFromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

/// The UTF-8 text of `path`.
inline std::string Utf8OfPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace kolomir
