// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/user_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// The four variables the desktop's language comes from, each set or unset for one case.
struct Environment {
    // An empty optional removes a variable and one holding "" sets it to nothing, which are
    // different states for a reader of the environment. The cases fill these by position, so the
    // order here has to stay as it is.
    std::optional<std::string> language, all, messages, lang;
};

// The name ends up in the test's own name, where GoogleTest takes only letters, digits and
// underscores and wants no duplicates.
struct LanguageCase {
    const char* name;
    Environment environment;
    std::vector<std::string> expected;
};

void Set(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

class PreferredLanguagesTest : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        // Only variables that are set are saved, each copied into a string, because a later setenv
        // or unsetenv may invalidate the pointer getenv gave.
        for (const char* name : kNames)
            if (const char* value = std::getenv(name))
                saved_.emplace_back(name, value);
    }
    void TearDown() override {
        // All four go first: one that was unset before the test has no entry in saved_, and would
        // otherwise keep the case's value.
        for (const char* name : kNames)
            unsetenv(name);
        for (const auto& [name, value] : saved_)
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(PreferredLanguagesTest, ListsWhatTheMessageCataloguesWouldLookFor) {
    const Environment& e = GetParam().environment;
    Set("LANGUAGE", e.language);
    Set("LC_ALL", e.all);
    Set("LC_MESSAGES", e.messages);
    Set("LANG", e.lang);
    // The order counts too: "de:ru::en" with LANG fr_FR.UTF-8 must give four entries, the empty
    // one between the colons dropped and LANG last.
    EXPECT_EQ(PreferredLanguages(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, PreferredLanguagesTest,
    testing::Values(
        LanguageCase{"Nothing", {}, {}},
        LanguageCase{"LangAlone", {{}, {}, {}, "ru_RU.UTF-8"}, {"ru_RU.UTF-8"}},
        LanguageCase{"MessagesBeforeLang", {{}, {}, "en_US.UTF-8", "ru_RU.UTF-8"}, {"en_US.UTF-8"}},
        LanguageCase{"AllBeforeMessages", {{}, "ru_RU.UTF-8", "en_US.UTF-8", {}}, {"ru_RU.UTF-8"}},
        LanguageCase{"LanguageListFirst",
                     {"de:ru::en", {}, {}, "fr_FR.UTF-8"},
                     {"de", "ru", "en", "fr_FR.UTF-8"}},
        // Under the C locale gettext ignores LANGUAGE: untranslated messages were asked for.
        LanguageCase{"CLocaleWins", {"ru", "C", {}, {}}, {"C"}},
        LanguageCase{"EmptyIsUnset", {"", "", "", "ru_RU"}, {"ru_RU"}}),
    [](const testing::TestParamInfo<LanguageCase>& tested) { return tested.param.name; });

} // namespace
} // namespace kolomir
