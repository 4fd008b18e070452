// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kolomir {

/// Takes the user's numeric and character-set settings where LocaleDecimalSeparator reads them
/// from the C library; elsewhere leaves the C library's locale as it is.
void AdoptUserNumericLocale();

/// The decimal separator of the user's numeric locale as UTF-8, the same for the window and the
/// command; "." when it gives none or cannot be read. A program that has not taken the user's
/// locale otherwise (as the window's toolkit does) calls AdoptUserNumericLocale first.
std::string LocaleDecimalSeparator();

} // namespace kolomir
