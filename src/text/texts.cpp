// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/texts.h"

#include "platform/user_language.h"
#include "text/language_table.h"

#include <atomic>

namespace kolomir {

namespace {

// Every lookup by language goes through here. The switch has no default, and English leaves it by
// break, so a value outside the enum also gets the English table.
const text::LanguageTable& TableOf(Language language) {
    switch (language) {
    case Language::English:
        break;
    case Language::Russian:
        return text::kRussian;
    }
    return text::kEnglish;
}

std::atomic<Language> current{Language::English};

} // namespace

// The user's order decides, not that of kLanguages: {"de_DE", "ru_RU", "en"} gives Russian, since
// "de" matches no code and the search moves on to the next name.
Language LanguageOf(std::span<const std::string> preferred) {
    for (const std::string& name : preferred) {
        // "ru", "ru_RU.UTF-8", "ru-RU", "ru@petr1708": the language is what stands before the
        // territory, the character set and the variant.
        const std::string_view language =
            std::string_view(name).substr(0, name.find_first_of("_-.@"));
        for (const Language known : kLanguages)
            if (language == TableOf(known).code)
                return known;
    }
    return Language::English;
}

void UseLanguage(Language language) {
    // Relaxed order is enough because the value stands alone: no other data is handed over with
    // it.
    current.store(language, std::memory_order_relaxed);
}

void UseSystemLanguage() {
    UseLanguage(LanguageOf(PreferredLanguages()));
}

Language CurrentLanguage() {
    return current.load(std::memory_order_relaxed);
}

std::string_view LanguageCode(Language language) {
    return TableOf(language).code;
}

std::size_t FormCount(Language language) {
    return TableOf(language).forms;
}

std::string_view TextIn(Language language, TextId id) {
    // The id is itself the index, so a table's entries must stand in the order of TextId, and End
    // must not be passed.
    return TableOf(language).texts[static_cast<std::size_t>(id)].text;
}

std::string TextIn(Language language, TextId id, std::initializer_list<std::string_view> values) {
    return Fill(TextIn(language, id), values);
}

std::string_view Tr(TextId id) {
    return TextIn(CurrentLanguage(), id);
}

std::string Tr(TextId id, std::initializer_list<std::string_view> values) {
    return Fill(Tr(id), values);
}

std::string_view Plural(TextId id, std::int64_t count) {
    return PluralIn(CurrentLanguage(), id, count);
}

std::string_view PluralIn(Language language, TextId id, std::int64_t count) {
    // The form depends on the magnitude. Adding 1 before negating keeps the lowest int64_t from
    // overflowing: -5 becomes 4, then 5.
    const std::uint64_t n = count < 0 ? std::uint64_t(-(count + 1)) + 1 : std::uint64_t(count);
    std::string_view forms = TextIn(language, id);
    // Each pass drops one leading form: with "a|b|c" and form 2, "a|" and then "b|" go, leaving
    // "c". A word with too few forms stays at its last one.
    for (std::size_t form = TableOf(language).formOf(n); form > 0; --form) {
        const std::size_t bar = forms.find('|');
        if (bar == std::string_view::npos)
            break;
        forms.remove_prefix(bar + 1);
    }
    return forms.substr(0, forms.find('|'));
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length test comes first, so a "{" near the end never reads past the pattern.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = std::size_t(pattern[i + 1] - '1');
            if (index < values.size()) {
                // The value is not scanned again, so a "{2}" inside it stays literal.
                text.append(values.begin()[index]);
                // Skips the digit and the brace's partner; the loop's own step passes the "{".
                i += 2;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace kolomir
