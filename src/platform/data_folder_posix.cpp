// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_folder.h"

#include <cstdlib>

namespace kolomir {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string PlayerDataFolder() {
    // Taken as the desktop's own programs take them: a variable set but empty counts as unset,
    // and without a home folder the data folder hangs off the root.
    std::string data = Variable("XDG_DATA_HOME");
    if (data.empty())
        data = Variable("HOME") + "/.local/share";
    return data + "/kolomir";
}

} // namespace kolomir
