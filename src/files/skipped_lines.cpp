// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/skipped_lines.h"

#include "model/model.h"
#include "text/texts.h"

#include <algorithm>

namespace kolomir {

namespace {

constexpr std::size_t kLinesNamed = 5;

std::string Reason(AddResult why) {
    switch (why) {
    case AddResult::DrawNumberOutOfRange:
        return Tr(TextId::DrawNumberOutOfRange, {std::to_string(kMaxDraws)});
    case AddResult::DrawTableFull:
        return Tr(TextId::DrawTableFull, {std::to_string(kMaxDraws)});
    case AddResult::BetTableFull:
        return Tr(TextId::BetTableFull, {std::to_string(kBetSlots)});
    case AddResult::SizeBelowFive:
        return std::string(Tr(TextId::SizeBelowFive));
    case AddResult::Stored:
        break;
    }
    return {};
}

// "line 7", "lines 3, 9, 12", "lines 1, 2, 3, 4, 5 and 95 more".
std::string LinesOf(const SkippedLines::Group& group) {
    std::string numbers;
    for (const std::int64_t line : group.firstLines)
        numbers.append(numbers.empty() ? "" : ", ").append(std::to_string(line));
    const auto unnamed = group.count - std::int64_t(group.firstLines.size());
    if (unnamed > 0)
        numbers = Tr(TextId::AndMore, {numbers, std::to_string(unnamed)});
    return Tr(group.count == 1 ? TextId::SkippedLine : TextId::SkippedLines, {numbers});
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
    std::string text = Fill(Plural(TextId::LinesSkipped, total), {std::to_string(total), fileName});
    for (const Group& group : groups_)
        text.append("\n").append(Reason(group.why)).append(": ").append(LinesOf(group));
    return text;
}

} // namespace kolomir
