// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kolomir {

class ReportStore;

/// Writes the report's bytes, exactly as the run printed them, to the file at UTF-8 `path`,
/// replacing it in one step: on any failure the old file stays as it was and a
/// std::runtime_error names the path and the reason.
void SaveReport(const ReportStore& report, const std::string& path);

} // namespace kolomir
