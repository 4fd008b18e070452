// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_folder.h"

#include <QFile>

#include <string>
#include <vector>

namespace kolomir {

// Turns Qt's arguments into the system's file name bytes, has the shell's EnterStartFolder work on
// them, and decodes the history path it returns back into a QString.
QtStartFolder EnterStartFolder(const QStringList& arguments) {
    std::vector<std::string> words;
    words.reserve(std::size_t(arguments.size()));
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument).toStdString());
    const StartFolder start = EnterStartFolder(words);
    return {start.dataFolder, QFile::decodeName(QByteArray::fromStdString(start.historyPath))};
}

} // namespace kolomir
