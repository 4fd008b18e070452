// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/decimal_text.h"

#include "text/texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kolomir {

// Writes numbers as plain decimals for the report. ChanceText works out how many decimals a chance
// needs and leaves rounding, trimming and the separator to FixedText.
std::string FixedText(Extended value, int digits, std::string_view separator) {
    char text[128];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                   std::max(0, digits));
    std::string_view written(text, std::size_t(end.ptr - text));
    // Only zeros after a point may go; without this test "100" would shrink to "1".
    if (written.find('.') != std::string_view::npos) {
        while (written.back() == '0')
            written.remove_suffix(1);
        if (written.back() == '.')
            written.remove_suffix(1);
    }
    // A value that rounds to zero has no sign.
    if (written == "-0")
        written.remove_prefix(1);
    std::string result(written);
    // The separator goes in last, since the trimming above looks for '.'.
    if (const std::size_t point = result.find('.'); point != std::string::npos)
        result.replace(point, 1, separator);
    return result;
}

std::string ChanceText(Extended chance, int significant, std::string_view separator,
                       Language language) {
    constexpr Extended kSmallest = 1e-6L;
    if (chance < kSmallest)
        return TextIn(language, TextId::ChanceBelow, {FixedText(kSmallest, 6, separator)});
    // For 0.0000127 and 3 digits the exponent is -5, so 3 - 1 + 5 = 7 decimals are kept.
    const int exponent = int(std::floor(std::log10(chance)));
    return FixedText(chance, std::max(0, significant - 1 - exponent), separator);
}

} // namespace kolomir
