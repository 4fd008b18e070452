// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/wrap.h"

#include "shell/report_store.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

namespace kolomir {

namespace {

// The number of leading ASCII digits of text[at, at + limit), eight bytes at a time: a
// byte is a digit when neither adding 0x46 nor subtracting 0x30 sets its top bit.
std::size_t DigitRun(std::string_view text, std::size_t at, std::size_t limit) {
    const std::size_t end = std::min(text.size(), at + limit);
    std::size_t i = at;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    while (i + 8 <= end) {
        std::uint64_t v;
        std::memcpy(&v, text.data() + i, 8);
        if (((v | (v + 0x4646464646464646ull) | (v - 0x3030303030303030ull)) & kHigh) != 0)
            break;
        i += 8;
    }
    while (i < end && text[i] >= '0' && text[i] <= '9')
        ++i;
    return i - at;
}

// Below this, a second thread costs more than it saves.
constexpr std::uint64_t kSplitBytes = std::uint64_t(4) << 20;

// Whether every byte of `text` is below 0x80, eight at a time.
bool IsAscii(std::string_view text) {
    std::size_t i = 0;
    std::uint64_t any = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t v;
        std::memcpy(&v, text.data() + i, 8);
        any |= v;
    }
    for (; i < text.size(); ++i)
        any |= static_cast<unsigned char>(text[i]);
    return (any & 0x8080808080808080ull) == 0;
}

} // namespace

LineWrapper::LineWrapper(WrapMetrics metrics) : metrics_(std::move(metrics)) {
    metrics_.width = std::max(metrics_.width, 1);
    digit_ = metrics_.ascii['0'];
    for (char d = '1'; d <= '9'; ++d)
        if (metrics_.ascii[std::size_t(d)] != digit_)
            digit_ = 0;
    if (digit_ <= 0)
        digit_ = 0;
}

int LineWrapper::Advance(std::string_view text, std::size_t& at) const {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return metrics_.ascii[lead];
    }
    // A broken sequence counts byte by byte, each as one character.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t code = length == 1 ? 0xFFFD : char32_t(lead & (0x7F >> length));
    std::size_t i = 1;
    for (; i < length && at + i < text.size(); ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            break;
        code = (code << 6) | (next & 0x3F);
    }
    if (i < length) {
        code = 0xFFFD;
        i = 1;
    }
    at += i;
    return metrics_.other ? metrics_.other(code) : metrics_.ascii['0'];
}

template <class OnRow> void LineWrapper::Walk(std::string_view line, OnRow&& onRow) const {
    const std::int64_t width = metrics_.width;
    std::int64_t x = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            x += metrics_.ascii[' '];
            ++at;
            continue;
        }
        // Measure the word that starts here, only as far as needed to know whether it fits
        // in this row, in a row of its own, or in none.
        std::size_t end = at;
        std::int64_t wordWidth = 0;
        while (end < line.size() && line[end] != ' ' && wordWidth <= width) {
            if (digit_ != 0) {
                const std::size_t digits = DigitRun(line, end, line.size() - end);
                end += digits;
                wordWidth += std::int64_t(digits) * digit_;
                if (end >= line.size() || line[end] == ' ' || wordWidth > width)
                    break;
            }
            wordWidth += Advance(line, end);
        }
        if (x + wordWidth <= width) {
            x += wordWidth;
            at = end;
            continue;
        }
        if (wordWidth <= width) {
            onRow(at);
            x = wordWidth;
            at = end;
            continue;
        }
        // Wider than a row: fill this row and the next ones with as much as fits, a run of
        // digits by arithmetic.
        const std::int64_t perRow = digit_ == 0 ? 0 : std::max<std::int64_t>(1, width / digit_);
        while (at < line.size() && line[at] != ' ') {
            std::size_t run = digit_ == 0 ? 0 : DigitRun(line, at, line.size() - at);
            if (run != 0) {
                auto take = std::size_t(std::max<std::int64_t>(0, (width - x) / digit_));
                if (x == 0)
                    take = std::max<std::size_t>(take, 1);
                take = std::min(take, run);
                at += take;
                x += std::int64_t(take) * digit_;
                run -= take;
                while (run != 0) {
                    onRow(at);
                    take = std::min(run, std::size_t(perRow));
                    at += take;
                    x = std::int64_t(take) * digit_;
                    run -= take;
                }
                continue;
            }
            std::size_t next = at;
            const int advance = Advance(line, next);
            if (x > 0 && x + advance > width) {
                onRow(at);
                x = 0;
                continue;
            }
            x += advance;
            at = next;
        }
    }
}

std::int64_t LineWrapper::RowCount(std::string_view line) const {
    std::int64_t rows = 1;
    Walk(line, [&](std::size_t) { ++rows; });
    return rows;
}

std::vector<std::size_t> LineWrapper::RowStarts(std::string_view line) const {
    std::vector<std::size_t> starts{0};
    Walk(line, [&](std::size_t start) { starts.push_back(start); });
    return starts;
}

std::int64_t LineWrapper::XAt(std::string_view row, std::size_t offset) const {
    std::int64_t x = 0;
    std::size_t at = 0;
    offset = std::min(offset, row.size());
    while (at < offset)
        x += Advance(row, at);
    return x;
}

std::size_t LineWrapper::OffsetAt(std::string_view row, std::int64_t x) const {
    std::int64_t left = 0;
    std::size_t at = 0;
    while (at < row.size()) {
        std::size_t next = at;
        const int advance = Advance(row, next);
        // Past the middle of a character, the boundary after it is nearer.
        if (x < left + (advance + 1) / 2)
            return at;
        left += advance;
        at = next;
    }
    return row.size();
}

std::size_t LineWrapper::Step(std::string_view text, std::size_t offset, bool forward) {
    auto continuation = [&](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    if (forward) {
        if (offset >= text.size())
            return text.size();
        std::size_t i = offset + 1;
        while (i < offset + 4 && continuation(i))
            ++i;
        return i;
    }
    if (offset == 0)
        return 0;
    std::size_t i = std::min(offset, text.size()) - 1;
    while (i > 0 && i + 3 > offset && continuation(i))
        --i;
    return i;
}

void RowMap::Build(const ReportStore& store, const LineWrapper& wrapper) {
    firstRows_.assign(store.LineCount() + 1, 0);
    pending_.clear();
    for (std::size_t line = 0; line < store.LineCount(); ++line)
        firstRows_[line] = wrapper.RowCount(store.Line(line));
    Accumulate();
}

bool RowMap::BuildAscii(const ReportStore& store, const LineWrapper& wrapper,
                        const std::atomic<bool>& stopped) {
    firstRows_.assign(store.LineCount() + 1, 0);
    pending_.clear();
    auto count = [&](std::size_t from, std::size_t to, std::vector<std::size_t>& pending) {
        for (std::size_t line = from; line < to; ++line) {
            if (stopped.load(std::memory_order_relaxed))
                return;
            const std::string_view text = store.Line(line);
            if (IsAscii(text))
                firstRows_[line] = wrapper.RowCount(text);
            else
                pending.push_back(line);
        }
    };
    // The run is over, so both cores of a small machine are free: the second half of a large
    // report is counted on a thread of its own, which saves a tenth of a second a gigabyte.
    const std::size_t lines = store.LineCount();
    std::size_t middle = lines;
    std::vector<std::size_t> laterPending;
    bool helped = false;
    std::thread helper;
    if (store.Size() >= kSplitBytes) {
        middle = store.LineAt(store.Size() / 2);
        try {
            helper = std::thread([&] {
                try {
                    count(middle, lines, laterPending);
                    helped = true;
                } catch (...) {
                    // Counted again below, on this thread.
                }
            });
        } catch (const std::system_error&) {
            // No thread to be had: this one counts it all.
        }
    }
    count(0, middle, pending_);
    if (helper.joinable())
        helper.join();
    if (helped)
        pending_.insert(pending_.end(), laterPending.begin(), laterPending.end());
    else
        count(middle, lines, pending_);
    // Row numbers wait for the last counts: Complete sums them once.
    return !stopped.load(std::memory_order_relaxed);
}

void RowMap::Complete(const ReportStore& store, const LineWrapper& wrapper) {
    for (const std::size_t line : pending_)
        firstRows_[line] = wrapper.RowCount(store.Line(line));
    pending_.clear();
    Accumulate();
}

void RowMap::Accumulate() {
    // Turns the row count of each line into the row where it starts, and the total.
    std::int64_t rows = 0;
    for (std::size_t line = 0; line + 1 < firstRows_.size(); ++line)
        rows += std::exchange(firstRows_[line], rows);
    firstRows_.back() = rows;
}

std::pair<std::size_t, std::int64_t> RowMap::At(std::int64_t row) const {
    if (firstRows_.size() < 2)
        return {0, 0};
    row = std::clamp<std::int64_t>(row, 0, TotalRows() - 1);
    const auto after = std::upper_bound(firstRows_.begin(), firstRows_.end() - 1, row);
    const auto line = std::size_t(after - firstRows_.begin()) - 1;
    return {line, row - firstRows_[line]};
}

} // namespace kolomir
