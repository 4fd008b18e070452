// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/decimal_separator.h"

#include <clocale>

namespace kolomir {

std::string LocaleDecimalSeparator() {
    // The C library reads the user's choice from LANG and the LC_ variables; C and POSIX give ".".
    std::setlocale(LC_ALL, "");
    const char* separator = std::localeconv()->decimal_point;
    return separator && *separator ? separator : ".";
}

} // namespace kolomir
