// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How every view of the window scrolls: the report area and the tables in rows, the Numbers view
// and a table's columns in pixels. The rules (a line, a page, a wheel's notch, the ends) are
// written here once; a view says only what a line is and how its wheel counts, and tells the
// model its length and the part in view whenever they change.

#include <cstdint>

namespace kolomir {

/// The scroll steps of a scroll bar's arrows, its trough and its ends.
enum class ScrollStep { LineUp, LineDown, PageUp, PageDown, Top, Bottom };

/// A scroll bar as a front end sets it: positions 0 to `last`, `page` of them in view, the
/// view at `position`.
struct ScrollBarRange {
    int last = 0;
    int page = 1;
    int position = 0;
    bool operator==(const ScrollBarRange&) const = default;
};

/// What differs between the views that scroll.
struct ScrollRules {
    /// The units of a line: 1 where the view counts rows, a text line's height in pixels.
    int line = 1;
    /// The wheel scrolls whole notches, their parts adding up until one is whole (a view in
    /// rows); or, false, every part of a notch at once, its share of a notch's units (a view
    /// in pixels).
    bool wholeNotches = true;
    /// The lines a notch scrolls where the player chose a page a notch; 0: the page in view.
    int pageNotchLines = 0;
};

class ScrollModel {
public:
    /// The wheel's turn of one notch, as both systems count it.
    static constexpr int kWheelNotch = 120;
    /// A wheel set to scroll a page a notch rather than some lines.
    static constexpr int kWheelPage = -1;

    explicit ScrollModel(ScrollRules rules = {});

    /// Takes the units of a line.
    void SetLine(int units);
    /// Takes the length of the whole and of the part in view, in units; the position stays
    /// where it was, kept within the new range.
    void SetExtent(std::int64_t total, std::int64_t visible);

    /// The unit at the top (or left) of the view.
    std::int64_t Position() const { return position_; }
    /// The units in view, as SetExtent gave them.
    std::int64_t Visible() const { return visible_; }
    /// The units a page scrolls: those in view, at least one.
    std::int64_t Page() const;
    /// The highest the position can be: the end of the whole is then at the end of the view.
    std::int64_t Last() const;
    /// The units of a line.
    int Line() const { return rules_.line; }
    /// The scroll bar for the view; lengths beyond a scroll bar's count are cut to it.
    ScrollBarRange Bar() const;

    /// Puts the view at `position`, kept within 0..Last.
    void ScrollTo(std::int64_t position);
    /// Scrolls by a step of the scroll bar.
    void Step(ScrollStep step);
    /// Scrolls for a wheel turned by `delta` (kWheelNotch a notch, away from the player
    /// positive, which scrolls towards the top), `linesPerNotch` lines a notch or kWheelPage.
    void Wheel(int delta, int linesPerNotch);
    /// Scrolls as little as brings units [first, first + length) into view; the first of them
    /// where they do not all fit.
    void KeepInView(std::int64_t first, std::int64_t length = 1);

private:
    ScrollRules rules_;
    std::int64_t total_ = 0;
    std::int64_t visible_ = 0;
    std::int64_t position_ = 0;
    std::int64_t wheel_ = 0; // the part of the wheel's turn not scrolled yet
};

} // namespace kolomir
