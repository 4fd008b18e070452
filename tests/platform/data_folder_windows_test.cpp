// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's data folder on Windows: Kolomir in the roaming application data folder that the
// system names, wherever the player's profile keeps it.

#include "platform/data_folder.h"
#include "platform/utf16.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <windows.h>

namespace kolomir {
namespace {

TEST(PlayerDataFolderOnWindows, IsKolomirInTheRoamingApplicationData) {
    // The system names the same folder in the variable it gives every program.
    const wchar_t* appData = _wgetenv(L"APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(PlayerDataFolder(), Utf8FromWide(appData) + "\\Kolomir");
}

// Where the profile keeps the folder, as the system records it for the user.
constexpr const wchar_t* kShellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// A profile moved elsewhere (as an administrator redirects it), under a Cyrillic name as a
// Russian user name gives it: the system's folder decides, not the variable the program was
// started with, and its name comes whole.
TEST(PlayerDataFolderOnWindows, FollowsAMovedFolderWhateverItsName) {
    HKEY key = nullptr;
    ASSERT_EQ(
        ::RegOpenKeyExW(HKEY_CURRENT_USER, kShellFolders, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key),
        ERROR_SUCCESS);
    DWORD type = 0;
    std::wstring before(MAX_PATH, L'\0');
    DWORD size = DWORD(before.size() * sizeof(wchar_t));
    ASSERT_EQ(::RegQueryValueExW(key, L"AppData", nullptr, &type,
                                 reinterpret_cast<BYTE*>(before.data()), &size),
              ERROR_SUCCESS);
    const test::TempDir dir;
    const std::wstring moved = (dir.Path() / L"Иван" / L"Roaming").wstring();
    ::RegSetValueExW(key, L"AppData", 0, REG_EXPAND_SZ,
                     reinterpret_cast<const BYTE*>(moved.c_str()),
                     DWORD((moved.size() + 1) * sizeof(wchar_t)));
    const std::string folder = PlayerDataFolder();
    ::RegSetValueExW(key, L"AppData", 0, type, reinterpret_cast<const BYTE*>(before.data()), size);
    ::RegCloseKey(key);
    EXPECT_EQ(folder, Utf8FromWide(moved) + "\\Kolomir");
}

} // namespace
} // namespace kolomir
