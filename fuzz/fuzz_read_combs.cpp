// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history reader over arbitrary bytes: line splitting, the end marks, the number scan; and
// the history's upkeep, which reads the same bytes in a pass of its own and must agree with it.
#include "files/history_scan.h"
#include "files/read_combs.h"
#include "files/read_error.h"
#include "fuzz_support.h"

#include <cstdlib>
#include <map>
#include <string>

using namespace kolomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Model* const model = &fuzz::SharedModel();
    const fuzz::MemoryFile file(data, size);
    std::int64_t skipped = 0;
    std::string error;
    std::int64_t errorLine = 0;
    try {
        skipped = ReadCombs(*model, file.Path()).Count();
    } catch (const ReadError& failure) {
        // A clear message is a fine outcome; only what was stored is checked.
        error = failure.what();
        errorLine = failure.Line();
    }
    if (model->DrawCount < 0 || model->DrawCount > kMaxDraws)
        std::abort();

    const HistoryScan scan = ScanHistory({reinterpret_cast<const char*>(data), size});
    if (scan.failure ? scan.failure->message != error || scan.failure->line != errorLine
                     : !error.empty() || scan.notStored != skipped)
        std::abort();
    if (std::int64_t(scan.stored.size()) != model->DrawCount)
        std::abort();
    // The rows this input wrote: each draw number's last line.
    std::map<std::int32_t, DrawRow> rows;
    for (const StoredDraw& stored : scan.stored)
        rows[stored.draw] = stored.numbers;
    for (const auto& [draw, numbers] : rows)
        if (model->DrawTable[draw] != numbers)
            std::abort();
    return 0;
}
