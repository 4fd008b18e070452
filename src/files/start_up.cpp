// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/start_up.h"

#include "model/prize_tables.h"

namespace kolomir {

SkippedLines StartUp(Model& model, const std::string& historyPath) {
    SetGameProfile(model);
    CalcPrizeTables(model);
    model.BetCount = 0;
    SkippedLines skipped = ReadCombs(model, historyPath);
    model.DrawCursor = model.DrawCount + 1;
    return skipped;
}

} // namespace kolomir
