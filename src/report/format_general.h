// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/model.h"

#include <charconv>
#include <string>
#include <string_view>

namespace kolomir {

/// `value` in the general format with 15 significant digits: fixed notation while the decimal
/// exponent allows it (from 0.0001 up to just below 10^15), exponent notation ("1E15", "1E-5")
/// outside; no trailing zeros, "0" for zero, `decimalSeparator` between the integer and the
/// fraction digits. Ties at the 15th digit round to even.
std::string FormatGeneral(Extended value, std::string_view decimalSeparator = ".");

/// The decimal text of `value` appended to `text`.
template <class Integer> void AppendDecimal(std::string& text, Integer value) {
    char digits[40];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

} // namespace kolomir
