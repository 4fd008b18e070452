// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decimal_separator.h"

#include "platform/utf16.h"

#include <windows.h>

namespace kolomir {

// The separator comes from the Regional settings themselves. The C runtime's locale stays "C":
// its number conversions, which the report's formatting goes through here, would take a
// comma from it.
void AdoptUserNumericLocale() {}

std::string LocaleDecimalSeparator() {
    // The user's Regional settings, which may hold a separator of their own making; the C
    // library's locale on Windows ignores them and stays at ".".
    wchar_t separator[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                         LOCALE_NAME_MAX_LENGTH);
    if (length <= 1)
        return ".";
    const std::string utf8 = Utf8FromWide(std::wstring_view(separator, std::size_t(length - 1)));
    return utf8.empty() ? "." : utf8;
}

} // namespace kolomir
