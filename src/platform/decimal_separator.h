// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kolomir {

/// The decimal separator of the user's numeric locale as UTF-8; "." when it gives none or
/// cannot be read.
std::string LocaleDecimalSeparator();

} // namespace kolomir
