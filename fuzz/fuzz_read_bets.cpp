// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bet list reader over arbitrary bytes: every stored bet must fit the price tables.
#include "files/read_bets.h"
#include "files/read_error.h"
#include "fuzz_support.h"

#include <cstdlib>

using namespace kolomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Model* const model = &fuzz::SharedModel();
    const fuzz::MemoryFile file(data, size);
    try {
        (void)ReadBets(*model, file.Path());
    } catch (const ReadError&) {
    }
    if (model->BetCount < 0 || model->BetCount > kBetSlots)
        std::abort();
    for (int slot = 0; slot < model->BetCount; ++slot) {
        const int betSize = model->BetTable[slot].Size;
        if (betSize < kMinBetSize || betSize > 19)
            std::abort();
    }
    return 0;
}
