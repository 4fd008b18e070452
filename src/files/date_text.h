// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kolomir {

/// A day of a draw. `year` is 0 where the text gave none.
struct DrawDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const DrawDate&) const = default;
};

/// A date found in a text: the day, how many bytes it takes, and whether there is such a day.
struct DateMatch {
    DrawDate date;
    std::size_t length = 0;
    bool valid = false;
};

/// True when there is such a day; a date without a year may be 29 February.
bool IsRealDay(const DrawDate& date);

/// The date written in digits that starts at `at` in `line`, where a group of digits joined by
/// '.', '/' or '-' begins: day.month.year (14.12.2026, 14/12/2026, 14-12-2026), year-month-day
/// (2026-12-14), day.month.yy (14.12.26, 14/12/26) or, with '/', month/day/year where the first
/// cannot be the day (12/14/2026); one separator throughout, and exactly three groups. A four-
/// digit year counts from 1900 to 2099; a two-digit one is 1970..2069. With `noYear`, two groups
/// day.month or day/month also count, when there is such a day. Nothing when the digits there
/// are not written as a date; a date so written but with no such day is found, not valid.
std::optional<DateMatch> MatchNumericDate(std::string_view line, std::size_t at, bool noYear);

/// The month (1..12) that a word names, in English or in Russian (UTF-8), whole or shortened to
/// three letters or more, in any case: "Dec", "December", "дек", "декабря", "Декабрь"; 0 for none.
int MonthOfWord(std::string_view word);

/// The date as the preview shows it: 2026-12-14, or --12-14 without a year.
std::string DateText(const DrawDate& date);

} // namespace kolomir
