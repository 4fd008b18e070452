// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/new_draw.h"

#include <algorithm>

namespace kolomir {

std::vector<DrawsMessage> CheckDrawNumbers(const NewDraw& draw) {
    std::vector<DrawsMessage> messages;
    if (draw.draw < 1 || draw.draw > kMaxDraws)
        messages.push_back({.id = DrawsMessageId::DrawNumberOutOfRange, .draw = draw.draw});
    for (std::size_t i = 0; i < draw.numbers.size(); ++i) {
        const std::int32_t number = draw.numbers[i];
        const auto before = draw.numbers.begin() + std::ptrdiff_t(i);
        if (number < 1 || number > kHighestNumber) {
            if (std::find(draw.numbers.begin(), before, number) == before)
                messages.push_back({.id = DrawsMessageId::NumberOutOfRange, .value = number});
        } else if (std::count(draw.numbers.begin(), before, number) == 1) {
            messages.push_back({.id = DrawsMessageId::NumberRepeated, .value = number});
        }
    }
    return messages;
}

bool SameNumbers(const DrawRow& a, const DrawRow& b) {
    DrawRow sortedA = a;
    DrawRow sortedB = b;
    std::sort(sortedA.begin(), sortedA.end());
    std::sort(sortedB.begin(), sortedB.end());
    return sortedA == sortedB;
}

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

const HistoryIndex::Entry* HistoryIndex::Find(std::int32_t draw) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), draw,
                                        [](const Entry& e, std::int32_t d) { return e.draw < d; });
    return found != entries_.end() && found->draw == draw ? &*found : nullptr;
}

std::vector<DrawRange> MissingDraws(std::span<const std::int32_t> draws) {
    std::vector<DrawRange> gaps;
    std::int32_t expected = 1;
    for (const std::int32_t draw : draws) {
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
