// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/arguments.h"

namespace kolomir {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    // File names are bytes here, handed to open() as they came.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

} // namespace kolomir
