// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/format_general.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace kolomir {

namespace {

// Formats a number by letting to_chars round it once to 15 significant digits, then rebuilding the
// text from its digits and exponent. Fixed or exponent notation is chosen after rounding, so a
// carry into a new power of ten is already counted.
constexpr int kSignificantDigits = 15;

} // namespace

std::string FormatGeneral(Extended value, std::string_view decimalSeparator) {
    // Catches negative zero too, before the sign is written.
    if (value == 0)
        return "0";
    std::string text;
    if (std::signbit(value)) {
        text = "-";
        value = -value;
    }
    // to_chars rounds correctly to the nearest and, unlike printf, ignores the C locale, which
    // the command sets from the user's environment.
    char scientific[64];
    // One digit stands before the point, so the precision is one less than the significant digits.
    const auto result = std::to_chars(scientific, scientific + sizeof scientific, value,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view written(scientific, std::size_t(result.ptr - scientific));
    const std::size_t e = written.find('e');
    if (result.ec != std::errc() || e == std::string_view::npos) {
        text += written; // inf or nan: no money total of a run reaches them
        return text;
    }

    std::string digits;
    for (const char c : written.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string_view exponentText = written.substr(e + 1);
    // from_chars does not accept a leading plus sign.
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int scientificExponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(),
                    scientificExponent);

    // The value is 0.d1d2...dn × 10^point.
    const int point = scientificExponent + 1;
    const int n = int(digits.size());
    // 999999999999999.9 rounds to 1 × 10^15, so point is 16 and the result is "1E15".
    if (point >= -3 && point <= kSignificantDigits) {
        if (point >= 1) {
            // Zeros fill the places up to the point: 1500 has digits "15" and point 4, so two are
            // added.
            if (n <= point) {
                text += digits;
                text.append(std::size_t(point - n), '0');
            } else {
                // 1234.5 has digits "12345" and point 4, which splits them into "1234" and "5".
                text.append(digits, 0, std::size_t(point));
                text += decimalSeparator;
                text.append(digits, std::size_t(point));
            }
        } else {
            // 0.00012 has point -3, so three zeros come before "12".
            text += '0';
            text += decimalSeparator;
            text.append(std::size_t(-point), '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (n > 1) {
            text += decimalSeparator;
            text.append(digits, 1);
        }
        text += 'E';
        if (scientificExponent < 0)
            text += '-';
        AppendDecimal(text, unsigned(std::abs(scientificExponent)));
    }
    return text;
}

} // namespace kolomir
