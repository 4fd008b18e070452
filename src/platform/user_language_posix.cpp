// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which the C library's message catalogues look: LANGUAGE, a list, first; then the
// first of LC_ALL, LC_MESSAGES and LANG that is set. LANGUAGE means nothing under the "C"
// locale, as for gettext: a user who asked for untranslated messages gets them.
#include "platform/user_language.h"

#include <cstdlib>
#include <string_view>

namespace kolomir {

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

} // namespace

std::vector<std::string> PreferredLanguages() {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Variable(name);
        if (!locale.empty())
            break;
    }
    std::vector<std::string> languages;
    if (locale == "C" || locale == "POSIX")
        return {std::string(locale)};
    std::string_view list = Variable("LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (colon != 0)
            languages.emplace_back(list.substr(0, colon));
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    if (!locale.empty())
        languages.emplace_back(locale);
    return languages;
}

} // namespace kolomir
