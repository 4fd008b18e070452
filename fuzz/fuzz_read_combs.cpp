// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history reader over arbitrary bytes: line splitting, the end marks, the number scan.
#include "files/read_combs.h"
#include "files/read_error.h"
#include "fuzz_support.h"

#include <cstdlib>

using namespace kolomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Model* const model = &fuzz::SharedModel();
    const fuzz::MemoryFile file(data, size);
    try {
        (void)ReadCombs(*model, file.Path());
    } catch (const ReadError&) {
        // A clear message is a fine outcome; only what was stored is checked.
    }
    if (model->DrawCount < 0 || model->DrawCount > kMaxDraws)
        std::abort();
    return 0;
}
