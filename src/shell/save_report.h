// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <string>

namespace kolomir {

class ReportStore;

/// Writes the report's bytes, exactly as the run printed them, to the file at UTF-8 `path`,
/// replacing it in one step: on any failure the old file stays as it was and a
/// std::runtime_error names the path and the reason. A `stop` set while it writes ends it with
/// the old file as it was; gives whether the report was saved.
bool SaveReport(const ReportStore& report, const std::string& path,
                const std::atomic<bool>* stop = nullptr);

} // namespace kolomir
