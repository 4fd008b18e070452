// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/texts.h"

#include "support/in_language.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

namespace kolomir {
namespace {

using test::InLanguage;

struct LanguageCase {
    std::vector<std::string> preferred;
    Language expected;
};

class LanguageOfTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageOfTest, TakesTheFirstLanguageTheProgramSpeaks) {
    EXPECT_EQ(LanguageOf(GetParam().preferred), GetParam().expected);
}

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
    const InLanguage language(GetParam().language);
    EXPECT_EQ(Plural(TextId::Bytes, GetParam().count), GetParam().expected);
}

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

std::set<std::string> PlaceholdersOf(std::string_view text) {
    std::set<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1))
        found.insert(std::string(text.substr(at, 3)));
    return found;
}

std::size_t BarsOf(std::string_view text) {
    return std::size_t(std::count(text.begin(), text.end(), '|'));
}

// The commands' synopses and help write '|' for "or", as synopses do, in every language alike.
bool WritesOr(TextId id) {
    return id == TextId::ReportUsage || id == TextId::ReportHelp || id == TextId::DrawsUsage ||
           id == TextId::DrawsHelp;
}

// Each language against English: every text there, with the same values to fill in, and a
// word with forms given in all of the language's forms.
TEST(Catalogue, GivesEveryTextInEveryLanguageWithTheSameValuesAndForms) {
    EXPECT_EQ(FormCount(Language::English), 2u);
    for (const Language language : kLanguages) {
        for (auto id = TextId{}; id != TextId::End; id = TextId(int(id) + 1)) {
            const std::string_view english = TextIn(Language::English, id);
            const std::string_view text = TextIn(language, id);
            SCOPED_TRACE(english);
            EXPECT_FALSE(text.empty());
            if (language != Language::English) {
                EXPECT_NE(text, english);
            }
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english));
            const std::size_t bars =
                BarsOf(english) == 0 || WritesOr(id) ? BarsOf(english) : FormCount(language) - 1;
            EXPECT_EQ(BarsOf(text), bars);
        }
    }
}

TEST(Catalogue, GivesTheCurrentLanguagesText) {
    EXPECT_EQ(Tr(TextId::Stop), "Stop");
    const InLanguage russian(Language::Russian);
    EXPECT_EQ(Tr(TextId::Stop), TextIn(Language::Russian, TextId::Stop));
    EXPECT_EQ(Tr(TextId::DrawAdded, {"5"}), "Добавлено: 5");
}

TEST(Words, GivesTheDesignsOwnWordsInEveryLanguageAndTheCataloguesInTheCurrentOne) {
    constexpr Words fixed = "Шаблон";
    constexpr Words added = TextId::Stop;
    EXPECT_EQ(fixed.Text(), "Шаблон");
    EXPECT_EQ(added.Text(), "Stop");
    const InLanguage russian(Language::Russian);
    EXPECT_EQ(fixed.Text(), "Шаблон");
    EXPECT_EQ(added.Text(), "Остановить");
}

} // namespace
} // namespace kolomir
