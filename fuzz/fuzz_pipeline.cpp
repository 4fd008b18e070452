// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road of a "Show": history bytes and bet bytes through both readers into a check run.
// The literal run's report is checked for its invariants as it is printed, and every kernel this
// machine runs, on one thread and on two, must write exactly that report, give each bet exactly
// the literal run's own account and leave the same tables: any difference stops the fuzzer. The
// literal accounts must add up to the literal report's Kols and totals.
#include "files/read_bets.h"
#include "files/read_combs.h"
#include "files/read_error.h"
#include "fuzz_support.h"
#include "report/format_general.h"
#include "report/literal_check.h"
#include "report/run_check.h"
#include "support/text_sink.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace kolomir;

namespace {

bool IsWellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                   : (lead >> 3) == 30 ? 4
                                                       : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2)
                return false;
        }
        i += length;
    }
    return true;
}

class CheckingSink final : public ReportSink {
public:
    void Clear() override {
        ++clears;
        text.Clear();
    }
    void Print(std::string_view line) override {
        if (clears != 1 || !IsWellFormedUtf8(line) || line.find('\n') != std::string_view::npos)
            std::abort();
        text.Print(line);
    }
    int clears = 0;
    TextSink text;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Model* const model = &fuzz::SharedModel();
    FuzzedDataProvider input(data, size);
    const bool shablon = input.ConsumeBool();
    // Small blocks, so that two threads take turns even on a short history.
    const auto blockDraws = input.ConsumeIntegralInRange<std::int32_t>(0, 8);
    const std::string history = input.ConsumeRandomLengthString();
    const std::string bets = input.ConsumeRemainingBytesAsString();

    // Each input starts from clean tables, so a finding replays alone.
    model->DrawTable.Reset();
    model->DrawCursor = 0;
    const fuzz::MemoryFile historyFile(reinterpret_cast<const std::uint8_t*>(history.data()),
                                       history.size());
    const fuzz::MemoryFile betFile(reinterpret_cast<const std::uint8_t*>(bets.data()), bets.size());
    try {
        (void)ReadCombs(*model, historyFile.Path());
        model->DrawCursor = model->DrawCount + 1;
    } catch (const ReadError&) {
    }
    try {
        (void)ReadBets(*model, betFile.Path());
    } catch (const ReadError&) {
    }
    if (model->DrawCount > kMaxDraws || model->BetCount > kBetSlots)
        std::abort();

    CheckingSink literal;
    std::vector<BetResult> literalBets;
    RunCheckLiteral(*model, shablon, literal, literalBets, ",");
    Extended pairs = 0;
    for (const Extended count : model->Kols)
        pairs += count;
    const Extended draws = model->DrawCursor > 0 ? Extended(model->DrawCursor - 1) : 0;
    if (pairs != Extended(model->BetCount) * draws || literal.clears != 1)
        std::abort();
    const BetTotals totals = Total(literalBets);
    const std::string& report = literal.text.Text();
    if (totals.bets != model->BetCount ||
        report.find("\nРасход = " + FormatGeneral(Extended(totals.cost), ",") + "\n") ==
            std::string::npos ||
        report.find("\nДоход = " + FormatGeneral(Extended(totals.winnings), ",") + "\n") ==
            std::string::npos)
        std::abort();
    for (std::size_t m = 0; m < totals.draws.size(); ++m) {
        if (Extended(totals.draws[m]) != model->Kols[m])
            std::abort();
    }

    const MatchRow kols = model->Kols;
    const auto bands = model->BandCounters;
    for (const Kernel kernel : AvailableKernels()) {
        for (const int threads : {1, 2}) {
            TextSink fast;
            std::vector<BetResult> accounts;
            const CheckSettings settings{kernel, threads, blockDraws};
            RunCheck(*model, shablon, fast, accounts, ",", settings);
            if (fast.Text() != literal.text.Text() || model->Kols != kols ||
                model->BandCounters != bands || accounts != literalBets ||
                CheckBets(*model, settings) != literalBets)
                std::abort();
        }
    }
    return 0;
}
