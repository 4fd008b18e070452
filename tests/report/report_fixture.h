// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small models and a sink that keeps what a check run writes, for the report tests.

#include "model/model.h"
#include "model/prize_tables.h"
#include "report/report_sink.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir::test {

/// Keeps every line, how often the report was cleared and whether a line came before that.
class RecordingSink : public ReportSink {
public:
    void Clear() override {
        ++clears;
        lines.clear();
    }
    void Print(std::string_view line) override {
        if (clears == 0)
            printedBeforeClear = true;
        lines.emplace_back(line);
    }

    int clears = 0;
    bool printedBeforeClear = false;
    std::vector<std::string> lines;
};

/// Names a parameterised case after its `name` in test listings.
struct CaseName {
    template <class Info> std::string operator()(const Info& test) const { return test.param.name; }
};

/// A bet as the readers store it: the numbers at positions 1.., Size their count.
inline BetRecord Bet(const std::vector<int>& numbers) {
    BetRecord bet;
    bet.Size = std::uint8_t(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        bet.Numbers[i] = std::uint8_t(numbers[i]);
    return bet;
}

/// A started-up model holding `draws` as draws 1.. and `bets` in slots 0..; DrawCursor is one
/// past the last draw.
inline std::unique_ptr<Model> MakeModel(const std::vector<DrawRow>& draws,
                                        const std::vector<std::vector<int>>& bets) {
    auto model = std::make_unique<Model>();
    SetGameProfile(*model);
    CalcPrizeTables(*model);
    for (const DrawRow& draw : draws)
        model->DrawTable[++model->DrawCount] = draw;
    model->DrawCursor = model->DrawCount + 1;
    for (const std::vector<int>& numbers : bets)
        model->BetTable[model->BetCount++] = Bet(numbers);
    return model;
}

} // namespace kolomir::test
