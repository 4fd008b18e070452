// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/report_layout.h"

#include <cstdint>
#include <optional>

namespace kolomir {

/// The keys that move the report area's caret.
enum class CaretKey { Up, Down, PageUp, PageDown, Home, End, Left, Right };

/// The caret and the selection of a report area as byte offsets into its report, and how keys,
/// clicks and drags move them over the rows of a ReportLayout. Both windows' report areas keep
/// one, so they move alike whatever draws them.
class ReportCaret {
public:
    /// Puts the caret at the end of `layout`'s report with nothing selected: the totals and
    /// the histogram stand there, and that is what the player wants to see first.
    void Reset(const ReportLayout& layout);
    /// Selects the whole report.
    void SelectAll(const ReportLayout& layout);
    /// Moves for `key` with `control` held; `extend` keeps the anchor (Shift). `page` is the
    /// number of rows in view.
    void Move(const ReportLayout& layout, CaretKey key, bool extend, bool control,
              std::int64_t page);
    /// Puts the caret at report row `row`, `x` pixels from the text's left edge: a click
    /// (`extend` for Shift) or a drag (`extend` true).
    void Point(const ReportLayout& layout, std::int64_t row, std::int64_t x, bool extend);
    /// Selects the word (a run of anything but blanks) at report row `row`, `x`.
    void SelectWord(const ReportLayout& layout, std::int64_t row, std::int64_t x);

    /// Where the caret stands.
    std::uint64_t Caret() const { return caret_; }
    /// The first selected byte.
    std::uint64_t SelectionBegin() const { return caret_ < anchor_ ? caret_ : anchor_; }
    /// The byte after the selection.
    std::uint64_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    /// The bytes of the report the caret can reach: its '\n' at the very end starts no row.
    static std::uint64_t TextEnd(const ReportLayout& layout);

private:
    void Place(const ReportLayout& layout, std::uint64_t offset, bool extend);

    std::uint64_t anchor_ = 0;
    std::uint64_t caret_ = 0;
    std::optional<std::int64_t> caretX_; // kept while moving up and down
};

} // namespace kolomir
