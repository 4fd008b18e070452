// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolomir {

/// The UTF-16 form of UTF-8 `text` for the wide Windows calls; nothing when it is not UTF-8.
std::optional<std::wstring> WideFromUtf8(std::string_view text);

/// The UTF-8 form of UTF-16 `text`; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

} // namespace kolomir
