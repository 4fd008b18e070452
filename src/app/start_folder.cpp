// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_folder.h"

#include "shell/history_file.h"

#include <QDir>
#include <QStandardPaths>

namespace kolomir {

QString PlayerDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/kolomir");
}

StartFolder EnterStartFolder(const QStringList& arguments) {
    StartFolder start;
    start.dataFolder = arguments.contains(QLatin1String(kDataFolderOption));
    if (start.dataFolder) {
        // A folder that cannot be made or entered leaves the working folder as it is; the
        // error box then names where the history was really looked for.
        const QString folder = PlayerDataFolder();
        if (QDir().mkpath(folder))
            static_cast<void>(QDir::setCurrent(folder));
    }
    start.historyPath = QDir::current().absoluteFilePath(QString::fromUtf8(kHistoryFile));
    return start;
}

} // namespace kolomir
