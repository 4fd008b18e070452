// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_folder.h"

#include "platform/utf16.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace kolomir {

std::string PlayerDataFolder() {
    // The known folder, not the APPDATA variable, which a parent process may have changed or
    // dropped; the roaming one, as the history is the player's wherever he logs on.
    wchar_t* folder = nullptr;
    std::string path;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr,
                                         &folder)) &&
        folder != nullptr && *folder != L'\0')
        path = Utf8FromWide(folder) + "\\Kolomir";
    ::CoTaskMemFree(folder);
    return path;
}

} // namespace kolomir
