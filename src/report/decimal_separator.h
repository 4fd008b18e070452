// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place both front-ends take the report's decimal separator from, so the window and
// kolomir-report agree in every locale.

#include <string>

namespace kolomir {

/// The decimal separator of the C library's numeric locale as UTF-8; "." when it gives none or
/// cannot be read. The program must have called setlocale(LC_ALL, "") before.
std::string LocaleDecimalSeparator();

} // namespace kolomir
