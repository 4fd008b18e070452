// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the draw history is looked for. From a shell, the working folder, as ever. The desktop
// menu starts programs in the home folder, where no player keeps "6x45.txt", so the menu entry
// passes --data-folder: the program then works in the player's data folder and, if the history
// is missing, its error box names the full path where it belongs.

#include "app/seams.h"

#include <QString>
#include <QStringList>

#include <memory>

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

/// `seams` whose error box, while `*starting` is true and the start used --data-folder, adds a
/// line that names the history's full path: the only error of start-up is the history load's.
/// The seams keep `starting` alive, as the window keeps them for its whole life.
Seams NameHistoryWhileStarting(Seams seams, const StartFolder& start,
                               std::shared_ptr<const bool> starting);

} // namespace kolomir
