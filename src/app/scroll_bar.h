// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/scroll_model.h"

class QScrollBar;

namespace kolomir {

/// Sets `bar` to the shell's `model`: its range, its page, its arrows' line and its position.
void ShowScroll(QScrollBar* bar, const ScrollModel& model);

} // namespace kolomir
