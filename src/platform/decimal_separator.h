// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kolomir {

/// The decimal separator of the user's numeric locale as UTF-8, the same for the window and the
/// command; "." when it gives none or cannot be read. Where the C library keeps the locale, the
/// program must have taken the user's numeric and character-set settings (setlocale) first.
std::string LocaleDecimalSeparator();

} // namespace kolomir
