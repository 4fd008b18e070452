// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the user's Windows interface (Settings > Time & language), not the regional
// format, which only sets how numbers and dates are written.
#include "platform/user_language.h"

#include "platform/utf16.h"

#include <windows.h>

namespace kolomir {

std::vector<std::string> PreferredLanguages() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    return {Utf8FromWide(name)};
}

} // namespace kolomir
