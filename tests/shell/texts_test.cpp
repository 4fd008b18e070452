// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/texts.h"
#include "support/in_language.h"

#include "support/in_language.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

namespace kolomir {
namespace {

using test::InLanguage;

// Checks how the language is picked from a list of preferences, how a word is chosen to go with a
// count, how values are put into texts, and that the English and Russian catalogues match.
// InLanguage sets the language that Plural, Tr and Words read, so a check of a given language
// holds one while it asks. Every collects the texts of one language by walking the TextId values,
// and the catalogue test compares the two lists entry by entry.
struct LanguageCase {
    std::vector<std::string> preferred;
    Language expected;
};

class LanguageOfTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageOfTest, TakesTheFirstLanguageTheProgramSpeaks) {
    EXPECT_EQ(LanguageOf(GetParam().preferred), GetParam().expected);
}

// Preferences are taken in order and a language the program does not speak is passed over: German
// then Russian gives Russian, while British English then Russian gives English. An empty list
// falls back to English.
INSTANTIATE_TEST_SUITE_P(
    Names, LanguageOfTest,
    testing::Values(
        LanguageCase{{}, Language::English}, LanguageCase{{"ru_RU.UTF-8"}, Language::Russian},
        LanguageCase{{"ru-RU"}, Language::Russian}, LanguageCase{{"ru"}, Language::Russian},
        LanguageCase{{"ru_UA@latin"}, Language::Russian},
        LanguageCase{{"de_DE.UTF-8", "ru"}, Language::Russian},
        LanguageCase{{"en_GB", "ru"}, Language::English},
        LanguageCase{{"uk_UA.UTF-8"}, Language::English},
        // "rue" (Rusyn) is not Russian, nor is a territory written alone.
        LanguageCase{{"rue_SK"}, Language::English}, LanguageCase{{"C"}, Language::English}));

struct PluralCase {
    Language language;
    std::int64_t count;
    std::string_view expected;
};

class PluralTest : public testing::TestWithParam<PluralCase> {};

TEST_P(PluralTest, ChoosesTheFormThatGoesWithTheCount) {
    // Needs a name: a temporary would be gone before Plural reads the language.
    const InLanguage language(GetParam().language);
    EXPECT_EQ(Plural(TextId::Bytes, GetParam().count), GetParam().expected);
}

// In Russian the last two digits decide: 2 to 4 take "байта" but 12 to 14 do not. 16777192 ends in
// 92 and goes with 2, while 16777185 goes with 5 and 111 with 11.
INSTANTIATE_TEST_SUITE_P(
    Counts, PluralTest,
    testing::Values(
        PluralCase{Language::English, 1, "byte"}, PluralCase{Language::English, 0, "bytes"},
        PluralCase{Language::English, 2, "bytes"}, PluralCase{Language::English, 21, "bytes"},
        PluralCase{Language::Russian, 1, "байт"}, PluralCase{Language::Russian, 21, "байт"},
        PluralCase{Language::Russian, 2, "байта"}, PluralCase{Language::Russian, 24, "байта"},
        PluralCase{Language::Russian, 5, "байт"}, PluralCase{Language::Russian, 11, "байт"},
        PluralCase{Language::Russian, 12, "байт"}, PluralCase{Language::Russian, 14, "байт"},
        PluralCase{Language::Russian, 111, "байт"}, PluralCase{Language::Russian, 16777185, "байт"},
        PluralCase{Language::Russian, 16777192, "байта"}));

TEST(Fill, PutsEachValueInItsPlace) {
    EXPECT_EQ(Fill("{2} after {1}", {"a", "b"}), "b after a");
    EXPECT_EQ(Fill("{1}{1}", {"x"}), "xx");
    // A number without a value, and braces that hold no number, stay as written.
    EXPECT_EQ(Fill("{1} {2} {x} {", {"a"}), "a {2} {x} {");
    EXPECT_EQ(Fill("no values", {}), "no values");
}

// Every text of the catalogue, in both languages.
std::vector<std::string_view> Every(Language language) {
    const InLanguage in(language);
    std::vector<std::string_view> texts;
    // Works only while the TextId values run on without gaps and End comes last.
    for (auto id = TextId{}; id != TextId::End; id = TextId(int(id) + 1))
        texts.push_back(Tr(id));
    return texts;
}

// Takes three characters from each brace, enough for a single digit as in "{1}". A set forgets
// order and repeats, so a translation may move a value or use it twice.
std::set<std::string> PlaceholdersOf(std::string_view text) {
    std::set<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        found.insert(std::string(text.substr(at, 3)));
    return found;
}

TEST(Catalogue, GivesEveryTextInBothLanguagesWithTheSameValuesAndForms) {
    const std::vector<std::string_view> english = Every(Language::English);
    const std::vector<std::string_view> russian = Every(Language::Russian);
    ASSERT_EQ(english.size(), russian.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE(english[i]);
        EXPECT_FALSE(english[i].empty());
        EXPECT_NE(english[i], russian[i]);
        EXPECT_EQ(PlaceholdersOf(english[i]), PlaceholdersOf(russian[i]));
        // A word with forms has two in English and three in Russian.
        const auto bars = [](std::string_view text) {
            return std::count(text.begin(), text.end(), '|');
        };
        if (bars(english[i]) > 0)
            EXPECT_EQ(bars(russian[i]), 2);
        else
            EXPECT_EQ(bars(russian[i]), 0);
    }
}

TEST(Words, GivesTheDesignsOwnWordsInEveryLanguageAndTheCataloguesInTheCurrentOne) {
    constexpr Words fixed = "Шаблон";
    constexpr Words added = TextId::Stop;
    EXPECT_EQ(fixed.Text(), "Шаблон");
    EXPECT_EQ(added.Text(), "Stop");
    // The same two objects are asked again: added keeps the id and looks its text up on each call,
    // so it follows the language though it is constexpr.
    const InLanguage russian(Language::Russian);
    EXPECT_EQ(fixed.Text(), "Шаблон");
    EXPECT_EQ(added.Text(), "Остановить");
}

} // namespace
} // namespace kolomir
