// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/model.h"
#include "text/texts.h"

#include <string>
#include <string_view>

namespace kolomir {

/// `value` rounded to `digits` after the separator, its trailing zeros dropped ("287.2",
/// "54.91", "3"), with `separator`; one that rounds to zero has no sign ("0", not "-0").
std::string FixedText(Extended value, int digits, std::string_view separator);

/// A chance between 0 and 1 in plain decimal notation to `significant` digits ("0.423",
/// "0.0000127"); below a millionth, "below 0.000001" in `language`.
std::string ChanceText(Extended chance, int significant, std::string_view separator,
                       Language language = CurrentLanguage());

} // namespace kolomir
