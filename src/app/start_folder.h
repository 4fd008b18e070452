// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the draw history is looked for. From a shell, the working folder, as ever. The desktop
// menu starts programs in the home folder, where no player keeps "6x45.txt", so the menu entry
// passes --data-folder: the program then works in the player's data folder, and if the history
// is missing there, the error box names its full path as every box about a file does.

#include <QString>
#include <QStringList>

namespace kolomir {

/// The option of the desktop entry's command line.
inline constexpr const char* kDataFolderOption = "--data-folder";

struct StartFolder {
    bool dataFolder = false; ///< started with --data-folder
    QString historyPath;     ///< the full path of "6x45.txt" that start-up reads
};

/// $XDG_DATA_HOME/kolomir, or ~/.local/share/kolomir when that is unset.
QString PlayerDataFolder();

/// With --data-folder among `arguments`, makes the player's data folder when missing and makes
/// it the working folder; in any case, gives where "6x45.txt" is now looked for.
StartFolder EnterStartFolder(const QStringList& arguments);

} // namespace kolomir
