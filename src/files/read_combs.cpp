// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/read_combs.h"

#include "files/line_reader.h"

namespace kolomir {

SkippedLines ReadCombs(Model& model, const std::string& path) {
    model.DrawCount = 0;
    LineReader reader(path);
    const int wanted = model.GameProfile.NumbersDrawn + 1;
    LineNumbers numbers{};
    SkippedLines skipped;
    NumberScan scan(wanted, numbers);
    while (reader.NextLine(scan)) {
        if (scan.Count() < wanted)
            continue;
        if (const AddResult result = AddCombArr(model, numbers); result != AddResult::Stored)
            skipped.Add(result, reader.LineNumber());
    }
    reader.Close();
    return skipped;
}

AddResult AddCombArr(Model& model, const LineNumbers& numbers) {
    return AddComb(model, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5],
                   numbers[6]);
}

AddResult AddComb(Model& model, std::int32_t drawNumber, std::int32_t n1, std::int32_t n2,
                  std::int32_t n3, std::int32_t n4, std::int32_t n5, std::int32_t n6) {
    if (drawNumber < 1 || drawNumber > kMaxDraws)
        return AddResult::DrawNumberOutOfRange;
    // The check run reads rows 1..DrawCount, so DrawCount may never pass the table.
    if (model.DrawCount >= kMaxDraws)
        return AddResult::DrawTableFull;
    model.DrawTable[drawNumber] = {n1, n2, n3, n4, n5, n6};
    ++model.DrawCount;
    return AddResult::Stored;
}

} // namespace kolomir
