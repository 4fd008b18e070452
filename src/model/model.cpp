// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model.h"

namespace kolomir {

void SetGameProfile(Model& model) {
    model.GameProfile.NumbersDrawn = 6;
    model.GameProfile.MaxBetSize = 19;
}

} // namespace kolomir
