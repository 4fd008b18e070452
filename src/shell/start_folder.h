// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the draw history is looked for, the same decision on every system. Started from a
// shell or from a shortcut of the player's own (the portable edition), the working folder, as
// ever. The desktop menu and the Start menu start programs in a folder where no player keeps
// "6x45.txt" (the home folder, the program's own), so their entries pass --data-folder: the
// program then works in the player's data folder, made at the first start, and never needs to
// write beside the program. If the history is missing there, the error box names its full path
// as every box about a file does.

#include <string>
#include <vector>

namespace kolomir {

/// The option of the menu entries' command lines.
inline constexpr const char* kDataFolderOption = "--data-folder";

struct StartFolder {
    bool dataFolder = false; ///< started with --data-folder
    std::string historyPath; ///< the full path of "6x45.txt" that start-up reads, in UTF-8
};

/// With --data-folder among `arguments`, makes `dataFolder` (UTF-8; PlayerDataFolder() in the
/// programs) when it is missing and makes it the working folder; a folder that is empty, cannot
/// be made or cannot be entered leaves the working folder as it is. In any case, gives where
/// "6x45.txt" is now looked for.
StartFolder EnterStartFolder(const std::vector<std::string>& arguments,
                             const std::string& dataFolder);

/// EnterStartFolder in the folder the system gives the player for Kolomir's data.
StartFolder EnterStartFolder(const std::vector<std::string>& arguments);

} // namespace kolomir
