// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's own locale data (what localedef built from the system's definitions) is the
// user's setting as every other C program on the machine sees it; the toolkit's bundled
// locale tables may disagree with it, so the window does not ask them.
#include "platform/decimal_separator.h"

#include <clocale>
#include <cwchar>
#include <string_view>

namespace kolomir {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

void AdoptUserNumericLocale() {
    // Only the parts the separator needs (its bytes, and the character set they are in): each
    // other part costs files read at every start of the command, for nothing the report uses.
    std::setlocale(LC_NUMERIC, "");
    std::setlocale(LC_CTYPE, "");
}

std::string LocaleDecimalSeparator() {
    const char* point = std::localeconv()->decimal_point;
    if (point == nullptr || *point == '\0')
        return ".";
    // The locale's text is in its own character set; the report is UTF-8. glibc's wchar_t is
    // UCS-4 whatever the character set, so decoding through it gives the code points.
    std::string separator;
    std::mbstate_t state{};
    const std::string_view bytes = point;
    std::size_t at = 0;
    while (at < bytes.size()) {
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, bytes.data() + at, bytes.size() - at, &state);
        if (used == 0 || used > bytes.size() - at)
            return ".";
        AppendUtf8(separator, char32_t(c));
        at += used;
    }
    return separator;
}

} // namespace kolomir
