// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/read_bets.h"

#include "files/line_reader.h"

namespace kolomir {

SkippedLines ReadBets(Model& model, const std::string& path) {
    return ReadBetList(model, path).skipped;
}

BetListRead ReadBetList(Model& model, const std::string& path) {
    model.BetCount = 0;
    LineReader reader(path);
    const int most = model.GameProfile.MaxBetSize;
    const int fewest = model.GameProfile.NumbersDrawn;
    LineNumbers numbers{};
    BetListRead read;
    NumberScan scan(most, numbers);
    while (reader.NextLine(scan)) {
        if (scan.Count() < fewest)
            continue;
        if (const AddResult result = AddBetArr(model, numbers); result != AddResult::Stored)
            read.skipped.Add(result, reader.LineNumber());
        else
            model.BetLines[model.BetCount - 1] = reader.LineNumber();
    }
    reader.Close();
    read.lines = reader.LineNumber();
    read.controlBytes = scan.ControlBytes();
    return read;
}

AddResult AddBetArr(Model& model, const LineNumbers& numbers) {
    return AddBet(model, std::span<const std::int32_t, 19>(numbers.data(), 19));
}

AddResult AddBet(Model& model, std::span<const std::int32_t, 19> numbers) {
    if (model.BetCount >= kBetSlots)
        return AddResult::BetTableFull;
    int size = 2;
    for (int position = 3; position <= 19; ++position) {
        if (numbers[std::size_t(position - 1)] != 0)
            size = position;
    }
    // The price tables start at five numbers; a shorter bet has no price or prize.
    if (size < kMinBetSize)
        return AddResult::SizeBelowFive;

    BetRecord& record = model.BetTable[model.BetCount];
    record.Size = std::uint8_t(size);
    // Every position up to 19 is written, zeros included, so that no number of an earlier,
    // longer list can survive inside the new bet.
    for (std::size_t i = 0; i < 19; ++i)
        record.Numbers[i] = std::uint8_t(std::uint32_t(numbers[i]) & 0xFFu);
    ++model.BetCount;
    return AddResult::Stored;
}

} // namespace kolomir
