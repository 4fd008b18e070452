// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/start_folder.h"

#include "files/utf8_path.h"
#include "platform/data_folder.h"
#include "shell/history_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kolomir {

namespace {

bool DataFolderAsked(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), kDataFolderOption) != arguments.end();
}

} // namespace

StartFolder EnterStartFolder(const std::vector<std::string>& arguments,
                             const std::string& dataFolder) {
    StartFolder start;
    start.dataFolder = DataFolderAsked(arguments);
    if (start.dataFolder && !dataFolder.empty()) {
        // Whatever fails here leaves the working folder as it is; the error box then names
        // where the history was really looked for.
        const std::filesystem::path folder = PathFromUtf8(dataFolder);
        std::error_code failed;
        std::filesystem::create_directories(folder, failed);
        if (!failed)
            std::filesystem::current_path(folder, failed);
    }
    std::error_code failed;
    const std::filesystem::path here = std::filesystem::current_path(failed);
    start.historyPath = Utf8OfPath(failed ? std::filesystem::path(kHistoryFile)
                                          : here / PathFromUtf8(kHistoryFile));
    return start;
}

StartFolder EnterStartFolder(const std::vector<std::string>& arguments) {
    // The portable edition asks the system nothing.
    return EnterStartFolder(arguments,
                            DataFolderAsked(arguments) ? PlayerDataFolder() : std::string());
}

} // namespace kolomir
