// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/skipped_lines.h"

#include "model/model.h"

#include <algorithm>

namespace kolomir {

namespace {

constexpr std::size_t kLinesNamed = 5;

std::string Reason(AddResult why) {
    switch (why) {
    case AddResult::DrawNumberOutOfRange:
        return "the draw number is outside 1.." + std::to_string(kMaxDraws);
    case AddResult::DrawTableFull:
        return "the history already holds the most draws it can, " + std::to_string(kMaxDraws);
    case AddResult::BetTableFull:
        return "the list already holds the most bets it can, " + std::to_string(kBetSlots);
    case AddResult::SizeBelowFive:
        return "no number other than 0 from the fifth number on";
    case AddResult::Stored:
        break;
    }
    return {};
}

} // namespace

void SkippedLines::Add(AddResult why, std::int64_t lineNumber) {
    auto group = std::find_if(groups_.begin(), groups_.end(),
                              [why](const Group& g) { return g.why == why; });
    if (group == groups_.end())
        group = groups_.insert(groups_.end(), Group{why, 0, {}});
    ++group->count;
    if (group->firstLines.size() < kLinesNamed)
        group->firstLines.push_back(lineNumber);
}

std::int64_t SkippedLines::Count() const {
    std::int64_t total = 0;
    for (const Group& group : groups_)
        total += group.count;
    return total;
}

std::string SkippedLines::Message(std::string_view fileName) const {
    if (groups_.empty())
        return {};
    const std::int64_t total = Count();
    std::string text = std::to_string(total);
    text.append(total == 1 ? " line" : " lines").append(" of \"").append(fileName);
    text.append("\" could not be stored and ").append(total == 1 ? "was" : "were");
    text.append(" skipped:");
    for (const Group& group : groups_) {
        text.append("\n").append(Reason(group.why)).append(": ");
        text.append(group.count == 1 ? "line " : "lines ");
        for (std::size_t i = 0; i < group.firstLines.size(); ++i)
            text.append(i ? ", " : "").append(std::to_string(group.firstLines[i]));
        const auto unnamed = group.count - std::int64_t(group.firstLines.size());
        if (unnamed > 0)
            text.append(" and ").append(std::to_string(unnamed)).append(" more");
    }
    return text;
}

} // namespace kolomir
