// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/save_report.h"

#include "platform/file_error.h"
#include "platform/replace_file.h"
#include "shell/report_store.h"
#include "shell/texts.h"

#include <stdexcept>

namespace kolomir {

void SaveReport(const ReportStore& report, const std::string& path) {
    try {
        ReplacingFile file(path);
        report.ForEachPiece([&](std::string_view piece) { file.Write(piece); });
        file.Commit();
    } catch (const FileError& error) {
        throw std::runtime_error(Tr(TextId::ReportNotSaved, {error.what()}) + "\n" + error.Path());
    }
}

} // namespace kolomir
