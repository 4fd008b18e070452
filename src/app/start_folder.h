// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt window's side of the start folder (shell/start_folder.h): Qt's arguments in, the
// history's path out as Qt holds paths.

#include "shell/start_folder.h"

#include <QString>
#include <QStringList>

namespace kolomir {

struct QtStartFolder {
    bool dataFolder = false; ///< started with --data-folder
    QString historyPath;     ///< the full path of "6x45.txt" that start-up reads
};

/// EnterStartFolder of the shell for Qt's `arguments`, with or without the program's name.
QtStartFolder EnterStartFolder(const QStringList& arguments);

} // namespace kolomir
