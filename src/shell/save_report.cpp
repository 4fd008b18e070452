// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/save_report.h"

#include "shell/replace_file.h"
#include "shell/report_store.h"

namespace kolomir {

void SaveReport(const ReportStore& report, const std::string& path) {
    ReplacingFile file(path);
    report.ForEachPiece([&](std::string_view piece) { file.Write(piece); });
    file.Commit();
}

} // namespace kolomir
