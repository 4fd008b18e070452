// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace kolomir {

/// The program's arguments after its name, in UTF-8, so that a file name in any script reaches
/// the readers intact; `argv` is what main was given.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

} // namespace kolomir
