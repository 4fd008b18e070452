// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/read_combs.h"
#include "files/skipped_lines.h"
#include "model/model.h"

#include <string>

namespace kolomir {

/// The start-up sequence of the program: game profile, prize tables, an empty bet list, the
/// draw history, and DrawCursor one past the last draw. A ReadError from the history leaves
/// DrawCursor as it was.
[[nodiscard]] SkippedLines StartUp(Model& model, const std::string& historyPath = kHistoryFileName);

} // namespace kolomir
