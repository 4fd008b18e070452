// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/new_draw.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace kolomir {

// Judges draws the player adds against the draws a history holds. HistoryIndex folds the scan's
// lines into one entry per draw number, in rising order, so that Find can search by halves and
// Highest can read the last entry. JudgeNewDraw runs CheckDrawNumbers first and returns at the
// first ground that settles the matter, so a draw outside the game never reaches the lookup.
// SameNumbers compares rows whatever their order, and MissingDraws needs its numbers sorted, which
// Gaps gets from the entries.
std::vector<DrawsMessage> CheckDrawNumbers(const NewDraw& draw,
                                           std::span<const std::string> written) {
    // The text that names the number at `at` (0: the draw number), where its value does not.
    const auto name = [&](std::size_t at, std::int64_t value) {
        // If 99999999999 was written and the value held is 2147483647, the texts differ and the
        // written one is returned; a plain 46 is named by its value and gives an empty text.
        if (at < written.size() && written[at] != std::to_string(value))
            return written[at];
        return std::string();
    };
    std::vector<DrawsMessage> messages;
    if (draw.draw < 1 || draw.draw > kMaxDraws)
        messages.push_back({.id = DrawsMessageId::DrawNumberOutOfRange,
                            .draw = draw.draw,
                            .text = name(0, draw.draw)});
    for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
        const std::int32_t number = draw.numbers[i];
        const auto before = draw.numbers.begin() + std::ptrdiff_t(i);
        if (number < 1 || number > kHighestNumber) {
            // Two numbers too large to hold are cut to one value, but named apart.
            const std::string text = name(i + 1, number);
            bool named = false;
            // An earlier place silences this one only when value and name both agree, so 46 given
            // twice makes one message.
            for (std::size_t j = 0; j < i && !named; ++j)
                named = draw.numbers[j] == number && name(j + 1, number) == text;
            if (!named)
                messages.push_back(
                    {.id = DrawsMessageId::NumberOutOfRange, .value = number, .text = text});
        } else if (std::count(draw.numbers.begin(), before, number) == 1) {
            // The count of earlier equals is 1 only at the second occurrence: 7 7 7 is reported
            // once, since the third finds 2.
            messages.push_back({.id = DrawsMessageId::NumberRepeated, .value = number});
        }
    }
    return messages;
}

bool SameNumbers(const DrawRow& a, const DrawRow& b) {
    // Six different numbers of 1..45 each, as nearly every pair a paste compares: their sets.
    const auto set = [](const DrawRow& row) {
        std::uint64_t bits = 0;
        // A shift by a negative count or by 64 and more is undefined, so such numbers set no bit;
        // their row then has fewer than six bits and goes to the sorted comparison.
        for (const std::int32_t number : row)
            bits |= number >= 0 && number < 64 ? std::uint64_t(1) << number : 0;
        return bits;
    };
    const std::uint64_t setA = set(a);
    const std::uint64_t setB = set(b);
    // Six bits mean six different numbers, all in the mask. 5 5 12 18 33 40 and 5 12 12 18 33 40
    // share one mask of five bits, and only sorting tells them apart.
    if (std::popcount(setA) == 6 && std::popcount(setB) == 6)
        return setA == setB;
    DrawRow sortedA = a;
    DrawRow sortedB = b;
    std::sort(sortedA.begin(), sortedA.end());
    std::sort(sortedB.begin(), sortedB.end());
    return sortedA == sortedB;
}

// drawCount_ is taken before the merge, so a draw named on two lines counts twice there but has
// one entry.
HistoryIndex::HistoryIndex(const HistoryScan& scan)
    : drawCount_(std::int32_t(scan.stored.size())), failure_(scan.failure), crAlone_(scan.crAlone) {
    entries_.reserve(scan.stored.size());
    for (const StoredDraw& stored : scan.stored)
        entries_.push_back({stored.draw, stored.numbers, stored.line, 1});
    // Stable, so that of the lines naming one draw the last one read comes last.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.draw < b.draw; });
    std::vector<Entry> merged;
    for (const Entry& entry : entries_) {
        if (!merged.empty() && merged.back().draw == entry.draw) {
            const int lines = merged.back().lines + 1;
            merged.back() = entry;
            merged.back().lines = lines;
        } else {
            merged.push_back(entry);
        }
    }
    entries_ = std::move(merged);
}

// The pointer leads into entries_, so it must not outlive the index.
const HistoryIndex::Entry* HistoryIndex::Find(std::int32_t draw) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), draw,
                                        [](const Entry& e, std::int32_t d) { return e.draw < d; });
    return found != entries_.end() && found->draw == draw ? &*found : nullptr;
}

std::vector<DrawRange> MissingDraws(std::span<const std::int32_t> draws) {
    std::vector<DrawRange> gaps;
    std::int32_t expected = 1;
    for (const std::int32_t draw : draws) {
        // For 2, 3, 7 the gaps are 1..1 and 4..6: expected goes from 1 to 3, 4 and 8.
        if (draw > expected)
            gaps.push_back({expected, draw - 1});
        expected = std::max(expected, draw + 1);
    }
    return gaps;
}

std::vector<DrawRange> HistoryIndex::Gaps() const {
    std::vector<std::int32_t> draws;
    draws.reserve(entries_.size());
    for (const Entry& entry : entries_)
        draws.push_back(entry.draw);
    return MissingDraws(draws);
}

NewDrawVerdict JudgeNewDraw(const HistoryIndex& history, const NewDraw& draw) {
    using Id = DrawsMessageId;
    NewDrawVerdict verdict;
    verdict.messages = CheckDrawNumbers(draw);
    if (!verdict.messages.empty()) {
        verdict.action = NewDrawAction::Refuse;
        return verdict;
    }
    if (const auto& failure = history.Failure()) {
        verdict.action = NewDrawAction::Refuse;
        verdict.messages.push_back(
            {.id = Id::HistoryUnreadable, .line = failure->line, .text = failure->message});
        return verdict;
    }
    if (history.CrAlone()) {
        verdict.action = NewDrawAction::Refuse;
        verdict.messages.push_back({.id = Id::HistoryCrAlone});
        return verdict;
    }
    // This stands before the lookup, so a full history refuses even a draw it already holds.
    if (history.DrawCount() >= kMaxDraws) {
        verdict.action = NewDrawAction::Refuse;
        verdict.messages.push_back({.id = Id::HistoryFull});
        return verdict;
    }
    if (const HistoryIndex::Entry* held = history.Find(draw.draw)) {
        if (SameNumbers(held->numbers, draw.numbers)) {
            verdict.action = NewDrawAction::NothingToAdd;
            verdict.messages.push_back(
                {.id = Id::DrawPresent, .line = held->line, .draw = draw.draw});
        } else {
            verdict.action = NewDrawAction::AskFirst;
            verdict.messages.push_back({.id = Id::DrawConflicts,
                                        .line = held->line,
                                        .draw = draw.draw,
                                        .numbers = held->numbers});
        }
        return verdict;
    }
    // From here the draw is not held. With 1239 the highest, 1240 passes both tests and stays Add,
    // 1200 fills a gap and 1245 leaves one; in an empty history only draw 1 needs no question.
    if (draw.draw < history.Next()) {
        verdict.action = NewDrawAction::AskFirst;
        verdict.messages.push_back(
            {.id = Id::DrawFillsGap, .draw = draw.draw, .other = history.Highest()});
    } else if (draw.draw > history.Next()) {
        verdict.action = NewDrawAction::AskFirst;
        verdict.messages.push_back(
            {.id = Id::DrawLeavesGap, .draw = draw.draw, .other = history.Next()});
    }
    return verdict;
}

} // namespace kolomir
