// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/scroll_model.h"

#include <algorithm>
#include <climits>

namespace kolomir {

// Keeps one scroll position for a view whose unit may be a row or a pixel. Steps, wheel turns and
// KeepInView each work out a target and hand it to ScrollTo, whose clamp to 0..Last() spares them
// range checks of their own. SetExtent has to come before any move: until then both lengths are 0,
// so Last() is 0 and every move ends at 0.
ScrollModel::ScrollModel(ScrollRules rules) : rules_(rules) {
    rules_.line = std::max(1, rules_.line);
}

void ScrollModel::SetLine(int units) {
    rules_.line = std::max(1, units);
}

void ScrollModel::SetExtent(std::int64_t total, std::int64_t visible) {
    total_ = std::max<std::int64_t>(0, total);
    visible_ = std::max<std::int64_t>(0, visible);
    // Clamps the old position to the new range: at 90 of 100 units with 10 in view, a total cut to
    // 50 pulls it back to 40.
    ScrollTo(position_);
}

std::int64_t ScrollModel::Page() const {
    return std::max<std::int64_t>(1, visible_);
}

std::int64_t ScrollModel::Last() const {
    // The floor of 0 matters when the view is longer than the whole: std::clamp in ScrollTo needs
    // an upper bound not below its lower one.
    return std::max<std::int64_t>(0, total_ - visible_);
}

ScrollBarRange ScrollModel::Bar() const {
    // Lengths beyond what a scroll bar can count are not met: a report the tables allow has far
    // fewer than two thousand million rows.
    auto bounded = [](std::int64_t units) { return int(std::min<std::int64_t>(units, INT_MAX)); };
    return {bounded(Last()), bounded(Page()), bounded(position_)};
}

void ScrollModel::ScrollTo(std::int64_t position) {
    position_ = std::clamp<std::int64_t>(position, 0, Last());
}

void ScrollModel::Step(ScrollStep step) {
    switch (step) {
    case ScrollStep::LineUp:
        ScrollTo(position_ - rules_.line);
        return;
    case ScrollStep::LineDown:
        ScrollTo(position_ + rules_.line);
        return;
    case ScrollStep::PageUp:
        ScrollTo(position_ - Page());
        return;
    case ScrollStep::PageDown:
        ScrollTo(position_ + Page());
        return;
    case ScrollStep::Top:
        ScrollTo(0);
        return;
    case ScrollStep::Bottom:
        ScrollTo(Last());
        return;
    }
}

void ScrollModel::Wheel(int delta, int linesPerNotch) {
    std::int64_t perNotch = std::int64_t(linesPerNotch) * rules_.line;
    if (linesPerNotch == kWheelPage)
        perNotch =
            rules_.pageNotchLines > 0 ? std::int64_t(rules_.pageNotchLines) * rules_.line : Page();
    std::int64_t units = 0;
    if (rules_.wholeNotches) {
        wheel_ += delta;
        const std::int64_t notches = wheel_ / kWheelNotch;
        // Division cuts towards zero, so the rest keeps its sign: turns of 50, 50 and 50 scroll
        // one notch at the third and leave 30.
        wheel_ -= notches * kWheelNotch;
        units = notches * perNotch;
    } else {
        // Counted in a notch's parts of a unit, so that small turns add up rather than vanish.
        wheel_ += std::int64_t(delta) * perNotch;
        units = wheel_ / kWheelNotch;
        wheel_ -= units * kWheelNotch;
    }
    ScrollTo(position_ - units);
}

void ScrollModel::KeepInView(std::int64_t first, std::int64_t length) {
    if (first < position_)
        ScrollTo(first);
    else if (first + length > position_ + Page())
        ScrollTo(std::min(first, first + length - Page()));
}

} // namespace kolomir
