// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/paste_draws.h"

#include "files/text_encoding.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace kolomir {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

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
    "\xE2\x88\x92", // minus sign
    "\xE3\x80\x80", // ideographic space
    kUtf8Mark,
};

// The length of the separator at `at`; 0 where a digit or a word's letter stands.
std::size_t SeparatorLength(std::string_view line, std::size_t at) {
    const char c = line[at];
    if (static_cast<unsigned char>(c) < 0x80)
        return IsDigit(c) || IsAsciiLetter(c) ? 0 : 1;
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

struct Token {
    Kind kind = Kind::Word;
    std::int64_t value = 0; // a Number's, at most a little above 2147483647
    std::size_t digits = 0;
    DrawDate date{};
    std::size_t begin = 0;
    std::size_t end = 0;
};

std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsDigit(line[i])) {
            if (const auto date = MatchNumericDate(line, i, true)) {
                Token token{date->valid ? Kind::Date : Kind::BadDate};
                token.date = date->date;
                token.begin = i;
                token.end = i + date->length;
                tokens.push_back(token);
                i = token.end;
                continue;
            }
            std::size_t j = i;
            Token token{Kind::Number};
            for (; j < line.size() && IsDigit(line[j]); ++j)
                if (token.value <= std::numeric_limits<std::int32_t>::max())
                    token.value = token.value * 10 + (line[j] - '0');
            token.digits = j - i;
            // A time of day, 21:00 or 21:00:05, is no number.
            if (j + 1 < line.size() && line[j] == ':' && IsDigit(line[j + 1])) {
                while (j < line.size() &&
                       (IsDigit(line[j]) ||
                        (line[j] == ':' && j + 1 < line.size() && IsDigit(line[j + 1]))))
                    ++j;
                token = Token{Kind::Word};
            }
            token.begin = i;
            token.end = j;
            tokens.push_back(token);
            i = j;
        } else if (const std::size_t length = SeparatorLength(line, i)) {
            i += length;
        } else {
            std::size_t j = i + 1;
            while (j < line.size() && !IsDigit(line[j]) && SeparatorLength(line, j) == 0)
                ++j;
            tokens.push_back(Token{Kind::Word, 0, 0, {}, i, j});
            i = j;
        }
    }
    return tokens;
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
    if (token.kind != Kind::Number || token.digits != 2)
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
    return std::int32_t(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

std::string_view TextOf(std::string_view line, const Token& token) {
    return line.substr(token.begin, token.end - token.begin);
}

// Fills in what the line says, or why it is refused.
void Understand(std::string_view line, PasteRow& row) {
    using Id = DrawsMessageId;
    std::vector<Token> tokens = Tokenize(line);
    JoinNamedDates(line, tokens);
    const auto refuse = [&row](DrawsMessage message) {
        row.status = PasteStatus::Refused;
        row.messages.push_back(std::move(message));
    };
    std::vector<std::size_t> nums; // the tokens that are not words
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
        row.messages.push_back({.id = Id::PasteNoNumbers});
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

    row.messages = CheckDrawNumbers(row.draw);
    row.status = row.messages.empty() ? PasteStatus::New : PasteStatus::Refused;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        out += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
    } else {
        out += {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)),
                char(0x80 | (c & 0x3F))};
    }
}

} // namespace

std::string PasteTextFromBytes(std::string_view bytes) {
    const TextStart start = DetectTextStart(bytes.substr(0, kSniffedBytes));
    if (start.units == TextUnits::Bytes) {
        if (bytes.starts_with(kUtf8Mark))
            bytes.remove_prefix(kUtf8Mark.size());
        return std::string(bytes);
    }
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool little = start.units == TextUnits::Utf16Le;
    const auto unitAt = [&](std::size_t i) -> char32_t {
        return little ? char32_t(raw[i] | raw[i + 1] << 8) : char32_t(raw[i] << 8 | raw[i + 1]);
    };
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = start.markBytes; i + 1 < bytes.size(); i += 2) {
        char32_t c = unitAt(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD; // half a pair
        AppendUtf8(out, c);
    }
    return out;
}

std::vector<PasteRow> ParsePastedLines(std::string_view text) {
    std::vector<PasteRow> rows;
    std::int64_t number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Any line end a clipboard or a file may have: CR LF, LF, CR.
        const std::size_t end = std::min(text.find('\n', pos), text.find('\r', pos));
        const std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        ++number;
        pos = end == std::string_view::npos       ? text.size()
              : text.compare(end, 2, "\r\n") == 0 ? end + 2
                                                  : end + 1;
        std::size_t at = 0;
        while (at < line.size() && SeparatorLength(line, at) > 0)
            at += SeparatorLength(line, at);
        if (at == line.size())
            continue; // blank
        PasteRow row;
        row.line = number;
        row.text = std::string(line);
        Understand(line, row);
        rows.push_back(std::move(row));
    }
    return rows;
}

PastePreview PreviewPaste(const HistoryIndex& history, std::string_view text) {
    using Id = DrawsMessageId;
    PastePreview preview;
    preview.rows = ParsePastedLines(text);

    std::map<std::int32_t, std::vector<PasteRow*>> pasted;
    for (PasteRow& row : preview.rows) {
        if (row.status != PasteStatus::New)
            continue;
        if (const HistoryIndex::Entry* held = history.Find(row.draw.draw)) {
            const bool same = SameNumbers(held->numbers, row.draw.numbers);
            row.status = same ? PasteStatus::Present : PasteStatus::Conflict;
            row.messages.push_back({.id = same ? Id::DrawPresent : Id::DrawConflicts,
                                    .line = held->line,
                                    .draw = row.draw.draw,
                                    .numbers = same ? DrawRow{} : held->numbers});
        } else {
            pasted[row.draw.draw].push_back(&row);
        }
    }
    for (auto& [draw, rows] : pasted) {
        const PasteRow& first = *rows.front();
        const auto differs = std::find_if(rows.begin(), rows.end(), [&](const PasteRow* row) {
            return !SameNumbers(row->draw.numbers, first.draw.numbers);
        });
        if (differs == rows.end()) {
            for (std::size_t i = 1; i < rows.size(); ++i) {
                rows[i]->status = PasteStatus::RepeatedInPaste;
                rows[i]->messages.push_back(
                    {.id = Id::PasteRepeated, .draw = draw, .other = first.line});
            }
            preview.toAdd.push_back(first.draw);
            continue;
        }
        // Which numbers are right is the player's to say: each line names one that differs.
        for (PasteRow* row : rows) {
            const PasteRow& other =
                SameNumbers(row->draw.numbers, first.draw.numbers) ? **differs : first;
            row->status = PasteStatus::ConflictInPaste;
            row->messages.push_back({.id = Id::PasteConflicts,
                                     .draw = draw,
                                     .other = other.line,
                                     .numbers = other.draw.numbers});
        }
    }

    std::vector<std::int32_t> draws;
    for (const HistoryIndex::Entry& entry : history.Entries())
        draws.push_back(entry.draw);
    for (const NewDraw& draw : preview.toAdd)
        draws.push_back(draw.draw);
    std::sort(draws.begin(), draws.end());
    preview.gaps = MissingDraws(draws);

    if (const auto& failure = history.Failure())
        preview.blocked = DrawsMessage{
            .id = Id::HistoryUnreadable, .line = failure->line, .text = failure->message};
    else if (std::size_t(history.DrawCount()) + preview.toAdd.size() > std::size_t(kMaxDraws))
        preview.blocked = DrawsMessage{.id = Id::HistoryFull};
    return preview;
}

} // namespace kolomir
