// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/save_report.h"

#include "platform/file_error.h"
#include "platform/replace_file.h"
#include "shell/report_store.h"
#include "shell/texts.h"

#include <stdexcept>

namespace kolomir {

bool SaveReport(const ReportStore& report, const std::string& path, const std::atomic<bool>* stop) {
    try {
        const auto stopped = [stop] { return stop != nullptr && stop->load(); };
        ReplacingFile file(path);
        report.ForEachPiece([&](std::string_view piece) {
            if (!stopped())
                file.Write(piece);
        });
        // Not committed, the temporary file goes with `file`.
        if (stopped())
            return false;
        file.Commit();
        return true;
    } catch (const FileError& error) {
        throw std::runtime_error(Tr(TextId::ReportNotSaved, {error.what()}) + "\n" + error.Path());
    }
}

} // namespace kolomir
