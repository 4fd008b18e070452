// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One pasted line as a results page means it: its words, numbers and dates, and which of them
// are the draw number, the date and the six numbers.
#include "files/paste_draws.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kolomir {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kMinusSign = "\xE2\x88\x92"; // U+2212

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Blanks, dashes and quotes beyond ASCII that web pages put between columns and numbers.
constexpr std::array<std::string_view, 13> kWideSeparators = {
    "\xC2\xA0",     // no-break space
    "\xC2\xAB",     // «
    "\xC2\xBB",     // »
    "\xE2\x80\x93", // en dash
    "\xE2\x80\x94", // em dash
    "\xE2\x80\x9C", // “
    "\xE2\x80\x9D", // ”
    "\xE2\x80\x9E", // „
    "\xE2\x80\xAF", // narrow no-break space
    "\xE2\x81\xA0", // word joiner
    kMinusSign,
    "\xE3\x80\x80", // ideographic space
    kUtf8Mark,
};

// The length of the separator at `at`; 0 where a digit or a word's letter stands.
std::size_t SeparatorLength(std::string_view line, std::size_t at) {
    const auto c = static_cast<unsigned char>(line[at]);
    if (c < 0x80)
        return IsDigit(char(c)) || IsAsciiLetter(char(c)) ? 0 : 1;
    // Every wide separator starts with one of these; the letters of a word's every byte do not
    // get past this test.
    if (c != 0xC2 && c != 0xE2 && c != 0xE3 && c != 0xEF)
        return 0;
    const std::string_view rest = line.substr(at);
    // U+2000..U+200A, the spaces of typesetting.
    if (rest.size() >= 3 && rest[0] == '\xE2' && rest[1] == '\x80' &&
        static_cast<unsigned char>(rest[2]) <= 0x8A)
        return 3;
    for (const std::string_view separator : kWideSeparators)
        if (rest.starts_with(separator))
            return separator.size();
    return 0;
}

enum class Kind { Number, Date, BadDate, UnclearYear, Word };

// Beyond what a row's numbers hold, either side of 0: larger values are kept at this, and the
// number is named by its digits.
constexpr std::int64_t kValueCap = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 2;

struct Token {
    Kind kind = Kind::Word;
    std::int64_t value = 0; // a Number's, at most kValueCap either side of 0
    std::size_t digits = 0;
    bool negative = false;
    DrawDate date{};
    std::size_t begin = 0; // a negative Number's begins at its minus
    std::size_t end = 0;
};

// A minus right before digits makes them negative where it separates words: not "5-12".
bool MinusAt(std::string_view line, std::size_t at, std::size_t length,
             const std::vector<Token>& tokens) {
    const std::string_view sign = line.substr(at, length);
    if (sign != "-" && sign != kMinusSign)
        return false;
    if (at + length >= line.size() || !IsDigit(line[at + length]))
        return false;
    return tokens.empty() || tokens.back().end != at;
}

void Tokenize(std::string_view line, std::vector<Token>& tokens) {
    tokens.clear();
    std::size_t i = 0;
    std::size_t minusAt = std::string_view::npos; // where the minus before these digits stands
    while (i < line.size()) {
        if (IsDigit(line[i])) {
            if (const auto date = MatchNumericDate(line, i, true)) {
                Token token{date->valid ? Kind::Date : Kind::BadDate};
                token.date = date->date;
                token.begin = i;
                token.end = i + date->length;
                tokens.push_back(token);
                i = token.end;
                minusAt = std::string_view::npos;
                continue;
            }
            std::size_t j = i;
            Token token{Kind::Number};
            for (; j < line.size() && IsDigit(line[j]); ++j)
                token.value = std::min(token.value * 10 + (line[j] - '0'), kValueCap);
            token.digits = j - i;
            token.begin = i;
            if (minusAt != std::string_view::npos) {
                token.negative = true;
                token.value = -token.value;
                token.begin = minusAt;
            }
            // A time of day, 21:00 or 21:00:05, is no number.
            if (j + 1 < line.size() && line[j] == ':' && IsDigit(line[j + 1])) {
                while (j < line.size() &&
                       (IsDigit(line[j]) ||
                        (line[j] == ':' && j + 1 < line.size() && IsDigit(line[j + 1]))))
                    ++j;
                token = Token{Kind::Word, 0, 0, false, {}, i, j};
            }
            token.end = j;
            tokens.push_back(token);
            i = j;
            minusAt = std::string_view::npos;
        } else if (const std::size_t length = SeparatorLength(line, i)) {
            minusAt = MinusAt(line, i, length, tokens) ? i : std::string_view::npos;
            i += length;
        } else {
            std::size_t j = i + 1;
            while (j < line.size() && !IsDigit(line[j]) && SeparatorLength(line, j) == 0)
                ++j;
            tokens.push_back(Token{Kind::Word, 0, 0, false, {}, i, j});
            i = j;
            minusAt = std::string_view::npos;
        }
    }
}

bool IsDay(const Token& token) {
    return token.kind == Kind::Number && token.digits <= 2 && token.value >= 1 && token.value <= 31;
}

bool IsYear(const Token& token) {
    return token.kind == Kind::Number && token.digits == 4 && token.value >= 1900 &&
           token.value <= 2099;
}

// A two-digit number after a date with a month's name, with nothing but blanks, points or a
// comma before it, may be its year ("14 дек. 26") or the first drawn number.
bool MayBeTheYear(std::string_view line, const Token& before, const Token& token) {
    if (token.kind != Kind::Number || token.digits != 2 || token.negative)
        return false;
    const std::string_view gap = line.substr(before.end, token.begin - before.end);
    return std::all_of(gap.begin(), gap.end(),
                       [](char c) { return c == ' ' || c == '.' || c == ','; });
}

// Turns a day, a month's name and maybe a year into one Date token.
void JoinNamedDates(std::string_view line, std::vector<Token>& tokens) {
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != Kind::Word)
            continue;
        const int month =
            MonthOfWord(line.substr(tokens[k].begin, tokens[k].end - tokens[k].begin));
        if (month == 0)
            continue;
        std::size_t first = k;
        std::size_t last = k;
        const Token* day = nullptr;
        if (k > 0 && IsDay(tokens[k - 1])) {
            first = k - 1; // 14 декабря 2026
            day = &tokens[first];
        } else if (k + 1 < tokens.size() && IsDay(tokens[k + 1])) {
            last = k + 1; // Dec 14, 2026
            day = &tokens[last];
        } else {
            continue;
        }
        Token date{Kind::Date};
        date.date = {0, month, int(day->value)};
        if (last + 1 < tokens.size() && IsYear(tokens[last + 1])) {
            ++last;
            date.date.year = int(tokens[last].value);
        } else if (last + 1 < tokens.size() && MayBeTheYear(line, tokens[last], tokens[last + 1])) {
            ++last;
            date.kind = Kind::UnclearYear;
        }
        if (date.kind == Kind::Date && !IsRealDay(date.date))
            date.kind = Kind::BadDate;
        date.begin = tokens[first].begin;
        date.end = tokens[last].end;
        tokens.erase(tokens.begin() + std::ptrdiff_t(first + 1),
                     tokens.begin() + std::ptrdiff_t(last + 1));
        tokens[first] = date;
        k = first;
    }
}

std::int32_t AsInt32(std::int64_t value) {
    return std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

bool FitsInt32(const Token& token) {
    return AsInt32(token.value) == token.value;
}

std::string_view TextOf(std::string_view line, const Token& token) {
    return line.substr(token.begin, token.end - token.begin);
}

// A number as the player wrote it, without its leading zeros; a very long one by its ends,
// which is all a message has room for.
std::string Written(std::string_view line, const Token& token) {
    std::string_view digits = line.substr(token.end - token.digits, token.digits);
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    std::string text = token.negative ? "-" : "";
    constexpr std::size_t kWhole = 80;
    constexpr std::size_t kEachEnd = 30;
    if (digits.size() <= kWhole)
        return text.append(digits);
    return text.append(digits.substr(0, kEachEnd))
        .append("\xE2\x80\xA6") // …
        .append(digits.substr(digits.size() - kEachEnd));
}

} // namespace

struct PastedLineParser::Scratch {
    std::vector<Token> tokens;
    std::vector<std::size_t> nums; // the tokens that are not words
};

PastedLineParser::PastedLineParser() : scratch_(std::make_unique<Scratch>()) {}

PastedLineParser::~PastedLineParser() = default;

namespace {

// Fills in what the line says, or why it is refused.
void Understand(std::string_view line, std::vector<Token>& tokens, std::vector<std::size_t>& nums,
                PasteRow& row) {
    using Id = DrawsMessageId;
    Tokenize(line, tokens);
    JoinNamedDates(line, tokens);
    const auto refuse = [&row](DrawsMessage message) {
        row.status = PasteStatus::Refused;
        row.refusal.push_back(std::move(message));
    };
    nums.clear();
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind == Kind::UnclearYear)
            return refuse(
                {.id = Id::PasteUnclearYear, .text = std::string(TextOf(line, tokens[k]))});
        if (tokens[k].kind == Kind::BadDate)
            return refuse(
                {.id = Id::PasteInvalidDate, .text = std::string(TextOf(line, tokens[k]))});
        if (tokens[k].kind != Kind::Word)
            nums.push_back(k);
    }
    if (nums.empty()) {
        row.status = PasteStatus::Ignored;
        return;
    }
    const auto kindAt = [&](std::size_t n) { return tokens[nums[n]].kind; };
    std::size_t drawAt = 0;
    std::size_t sixFrom = 1;
    if (kindAt(0) == Kind::Date) {
        row.date = tokens[nums[0]].date;
        if (nums.size() < 2 || kindAt(1) != Kind::Number)
            return refuse({.id = Id::PasteNoDrawNumber});
        drawAt = 1;
        sixFrom = 2;
    } else if (nums.size() > 1 && kindAt(1) == Kind::Date) {
        row.date = tokens[nums[1]].date;
        sixFrom = 2;
    }
    row.draw.draw = AsInt32(tokens[nums[drawAt]].value);

    std::size_t count = 0; // numbers after the draw number, up to a date
    while (sixFrom + count < nums.size() && kindAt(sixFrom + count) == Kind::Number)
        ++count;
    if (count < 6 && sixFrom == 1 && sixFrom + count < nums.size()) {
        // A date after fewer than seven numbers: six more after it say that something stands
        // before the draw number; fewer, that the date stands among the six.
        const std::size_t dateAt = sixFrom + count;
        std::size_t after = 0;
        while (dateAt + 1 + after < nums.size() && kindAt(dateAt + 1 + after) == Kind::Number)
            ++after;
        if (after >= 6)
            return refuse({.id = Id::PasteUnclearOrder, .value = std::int64_t(count + 1)});
        return refuse({.id = Id::PasteNumbersInterrupted,
                       .text = std::string(TextOf(line, tokens[nums[dateAt]]))});
    }
    if (count < 6)
        return refuse({.id = Id::PasteTooFewNumbers, .value = std::int64_t(count)});
    for (std::size_t m = 0; m < 6; ++m) {
        const std::size_t k = nums[sixFrom + m];
        row.draw.numbers[m] = AsInt32(tokens[k].value);
        if (m > 0 && k != nums[sixFrom + m - 1] + 1)
            return refuse({.id = Id::PasteNumbersInterrupted,
                           .text = std::string(TextOf(line, tokens[k - 1]))});
    }
    if (sixFrom == 1 && sixFrom + 6 < nums.size() && kindAt(sixFrom + 6) == Kind::Date)
        row.date = tokens[nums[sixFrom + 6]].date;

    // Nine or more numbers that could all be drawn ones, side by side: a bonus number or two
    // may follow the six, but not a whole further draw or the parts of an unseen date.
    std::size_t together = 6;
    while (sixFrom + together < nums.size() && kindAt(sixFrom + together) == Kind::Number &&
           nums[sixFrom + together] == nums[sixFrom + together - 1] + 1)
        ++together;
    const auto drawable = [&](std::size_t n) {
        const std::int64_t value = tokens[nums[sixFrom + n]].value;
        return value >= 1 && value <= kHighestNumber;
    };
    std::size_t drawableInARow = 0;
    while (drawableInARow < together && drawable(drawableInARow))
        ++drawableInARow;
    if (drawableInARow >= 9)
        return refuse({.id = Id::PasteTooManyNumbers, .value = std::int64_t(together)});

    // A number too large to hold is named by its digits, not by the value it was cut to.
    std::array<const Token*, 7> seven{&tokens[nums[drawAt]]};
    for (std::size_t m = 0; m < 6; ++m)
        seven[m + 1] = &tokens[nums[sixFrom + m]];
    if (std::all_of(seven.begin(), seven.end(), [](const Token* t) { return FitsInt32(*t); })) {
        row.refusal = CheckDrawNumbers(row.draw);
    } else {
        std::array<std::string, 7> written;
        for (std::size_t n = 0; n < seven.size(); ++n)
            written[n] = Written(line, *seven[n]);
        row.refusal = CheckDrawNumbers(row.draw, written);
    }
    row.status = row.refusal.empty() ? PasteStatus::New : PasteStatus::Refused;
}

} // namespace

std::optional<PasteRow> PastedLineParser::Parse(std::string_view line, std::int64_t number) {
    std::size_t at = 0;
    while (at < line.size() && SeparatorLength(line, at) > 0)
        at += SeparatorLength(line, at);
    if (at == line.size())
        return std::nullopt; // blank
    PasteRow row;
    row.line = number;
    if (line.size() > kLongestPastedLine) {
        row.status = PasteStatus::Refused;
        row.refusal.push_back({.id = DrawsMessageId::PasteLineTooLong,
                               .value = std::int64_t(kLongestPastedLine >> 10)});
        return row;
    }
    Understand(line, scratch_->tokens, scratch_->nums, row);
    return row;
}

} // namespace kolomir
