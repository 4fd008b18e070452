// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of the Bets view: each bet's own account from the run of the last "Show", one row a
// bet, with a totals row that reads as the report's totals. A TableView shows it sorted and
// selected as the player likes; its export is the command's --bets-csv, byte for byte, and so
// always in the order of the bet list, whatever column the view is sorted by.

#include "model/model.h"
#include "report/bet_results.h"
#include "shell/table_view.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kolomir {

/// The columns of the Bets view, as --bets-csv names them: position, line, numbers, tickets,
/// cost, winnings, profit, return_percent, draws_2 … draws_6, best_matches, best_draw.
enum class BetColumn {
    Position,
    Line,
    Numbers,
    Tickets,
    Cost,
    Winnings,
    Profit,
    ReturnPercent,
    Draws2,
    Draws3,
    Draws4,
    Draws5,
    Draws6,
    BestMatches,
    BestDraw,
    /// Not a column: the number of them.
    Count,
};

/// The numbers of the latest draw a check run of `model` covers (DrawCursor − 1); none when it
/// covers no draw.
std::optional<DrawRow> LatestDraw(const Model& model);

class BetsTable final : public TableSource {
public:
    /// Before any run: no rows and nothing to export.
    BetsTable();
    /// The accounts a run gave, shared with it rather than copied. A bet's numbers that the
    /// draw `latestDraw` holds are marked, as the report marks them red; money and counts are
    /// whole numbers, the return has `decimalSeparator`. Reads every bet once, so that a window
    /// makes it beside the run, off its own thread.
    BetsTable(std::shared_ptr<const std::vector<BetResult>> bets, std::optional<DrawRow> latestDraw,
              std::string decimalSeparator);

    /// The accounts shown; null before any run.
    const std::shared_ptr<const std::vector<BetResult>>& Bets() const { return bets_; }
    /// What the rows add up to: the report's totals and Kols.
    const BetTotals& Sums() const { return sums_; }

    int ColumnCount() const override { return int(BetColumn::Count); }
    std::string Header(int column) const override;
    CellAlign Align(int column) const override;
    std::int32_t RowCount() const override;
    std::string Cell(std::int32_t row, int column) const override;
    /// The bet's numbers that the latest draw holds.
    std::vector<TextSpan> Marks(std::int32_t row, int column) const override;
    /// "Total", the bets' count, and the sums as the report writes them.
    std::vector<std::string> Totals() const override;
    std::string WidestCell(int column) const override;
    void Sort(std::span<std::int32_t> order, int column, bool ascending) const override;
    bool CanExport() const override { return bets_ != nullptr; }
    /// WriteBetsCsv of every bet, in the order of the bet list.
    void WriteCsv(const TextOut& out) const override;

private:
    std::shared_ptr<const std::vector<BetResult>> bets_;
    std::string separator_ = ".";
    // The numbers 0..255 the latest draw holds, as a bet's bytes are compared with it.
    std::array<bool, 256> drawn_{};
    BetTotals sums_;
    std::uint64_t tickets_ = 0;
    std::uint8_t bestMatches_ = 0;
    std::int32_t bestDraw_ = 0;
    std::array<std::string, std::size_t(BetColumn::Count)> widest_;
};

} // namespace kolomir
