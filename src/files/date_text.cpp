// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/date_text.h"

#include <array>

namespace kolomir {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsDateSeparator(char c) {
    return c == '.' || c == '/' || c == '-';
}

struct Group {
    int value = 0;
    std::size_t digits = 0;
};

// The digits at `at`, as a value of at most five digits' worth.
Group ReadGroup(std::string_view line, std::size_t at) {
    Group group;
    while (at + group.digits < line.size() && IsDigit(line[at + group.digits])) {
        if (group.value < 100000)
            group.value = group.value * 10 + (line[at + group.digits] - '0');
        ++group.digits;
    }
    return group;
}

bool IsDayOrMonth(const Group& group) {
    return group.digits >= 1 && group.digits <= 2;
}

// Windows-1251 is not looked at: pasted text arrives as UTF-8.
constexpr std::array<std::string_view, 12> kEnglish = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};
constexpr std::array<std::string_view, 24> kRussian = {
    "январь",   "января",   "февраль", "февраля", "март",   "марта",  "апрель",  "апреля",
    "май",      "мая",      "июнь",    "июня",    "июль",   "июля",   "август",  "августа",
    "сентябрь", "сентября", "октябрь", "октября", "ноябрь", "ноября", "декабрь", "декабря"};

// ASCII and Cyrillic letters in lower case; other bytes as they are.
std::string Lower(std::string_view word) {
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 'A' && c <= 'Z') {
            out += char(c - 'A' + 'a');
        } else if (c == 0xD0 && i + 1 < word.size()) {
            // А..П are D0 90..9F, а..п D0 B0..BF; Р..Я are D0 A0..AF, р..я D1 80..8F.
            const auto next = static_cast<unsigned char>(word[++i]);
            if (next >= 0x90 && next <= 0x9F)
                out += {char(0xD0), char(next + 0x20)};
            else if (next >= 0xA0 && next <= 0xAF)
                out += {char(0xD1), char(next - 0x20)};
            else
                out += {char(0xD0), char(next)};
        } else {
            out += char(c);
        }
    }
    return out;
}

// Three letters: three bytes of ASCII, six of Cyrillic.
bool StartsWithAtLeast(std::string_view name, std::string_view word, std::size_t least) {
    return word.size() >= least && name.starts_with(word);
}

} // namespace

bool IsRealDay(const DrawDate& date) {
    if (date.month < 1 || date.month > 12 || date.day < 1)
        return false;
    constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.day > kDays[std::size_t(date.month - 1)])
        return false;
    const bool leap =
        date.year == 0 || (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    return date.month != 2 || date.day != 29 || leap;
}

std::optional<DateMatch> MatchNumericDate(std::string_view line, std::size_t at, bool noYear) {
    if (at >= line.size() || !IsDigit(line[at]))
        return std::nullopt;
    // Inside a group the digits belong to what the group is.
    if (at > 0 && (IsDigit(line[at - 1]) ||
                   (at > 1 && IsDateSeparator(line[at - 1]) && IsDigit(line[at - 2]))))
        return std::nullopt;
    std::array<Group, 3> groups;
    std::size_t count = 0;
    std::size_t pos = at;
    char separator = 0;
    for (;;) {
        groups[count] = ReadGroup(line, pos);
        pos += groups[count].digits;
        ++count;
        const bool more =
            pos + 1 < line.size() && IsDateSeparator(line[pos]) && IsDigit(line[pos + 1]);
        if (!more)
            break;
        if (count == 3 || (separator != 0 && line[pos] != separator))
            return std::nullopt;
        separator = line[pos];
        ++pos;
    }
    DateMatch match;
    match.length = pos - at;
    const Group& a = groups[0];
    const Group& b = groups[1];
    const Group& c = groups[2];
    if (count == 2) {
        if (!noYear || separator == '-' || !IsDayOrMonth(a) || !IsDayOrMonth(b))
            return std::nullopt;
        match.date = {0, b.value, a.value};
        match.valid = true;
        // Two numbers joined by a point are a date only when they can be one.
        return IsRealDay(match.date) ? std::optional(match) : std::nullopt;
    }
    if (count != 3)
        return std::nullopt;
    if (a.digits == 4 && IsDayOrMonth(b) && IsDayOrMonth(c)) {
        match.date = {a.value, b.value, c.value};
    } else if (IsDayOrMonth(a) && IsDayOrMonth(b) && c.digits == 4) {
        const bool monthFirst = separator == '/' && a.value <= 12 && b.value > 12;
        match.date =
            monthFirst ? DrawDate{c.value, a.value, b.value} : DrawDate{c.value, b.value, a.value};
    } else if (IsDayOrMonth(a) && IsDayOrMonth(b) && c.digits == 2 && separator != '-') {
        match.date = {c.value < 70 ? 2000 + c.value : 1900 + c.value, b.value, a.value};
    } else {
        return std::nullopt;
    }
    match.valid = match.date.year >= 1900 && match.date.year <= 2099 && IsRealDay(match.date);
    return match;
}

int MonthOfWord(std::string_view word) {
    // Every word of a pasted line is asked, and a month's name is three letters at the least and
    // at most as long as "сентября": sixteen bytes.
    if (word.size() < 3 || word.size() > 16)
        return 0;
    const std::string lower = Lower(word);
    if (lower == "sept")
        return 9;
    for (std::size_t i = 0; i < kEnglish.size(); ++i)
        if (StartsWithAtLeast(kEnglish[i], lower, 3))
            return int(i) + 1;
    for (std::size_t i = 0; i < kRussian.size(); ++i)
        if (StartsWithAtLeast(kRussian[i], lower, 6))
            return int(i / 2) + 1;
    return 0;
}

std::string DateText(const DrawDate& date) {
    std::string text = date.year == 0 ? "-" : std::to_string(date.year);
    for (const int part : {date.month, date.day})
        text.append(part < 10 ? "-0" : "-").append(std::to_string(part));
    return text;
}

} // namespace kolomir
