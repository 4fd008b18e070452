// The whole road of a "Show": history bytes and bet bytes through both readers into a check run,
// with the report's invariants checked as it is printed.
#include "files/read_bets.h"
#include "files/read_combs.h"
#include "files/read_error.h"
#include "fuzz_support.h"
#include "report/run_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <memory>
#include <string>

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
    void Clear() override { ++clears; }
    void Print(std::string_view line) override {
        if (clears != 1 || !IsWellFormedUtf8(line) || line.find('\n') != std::string_view::npos)
            std::abort();
        ++lines;
    }
    int clears = 0;
    long lines = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Model* const model = &fuzz::SharedModel();
    FuzzedDataProvider input(data, size);
    const bool shablon = input.ConsumeBool();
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

    CheckingSink sink;
    RunCheck(*model, shablon, sink, ",");
    Extended pairs = 0;
    for (const Extended count : model->Kols)
        pairs += count;
    const Extended draws = model->DrawCursor > 0 ? Extended(model->DrawCursor - 1) : 0;
    if (pairs != Extended(model->BetCount) * draws || sink.clears != 1)
        std::abort();
    return 0;
}
