// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What each language's file gives the catalogue: its texts, in the order of TextId, and how
// its words change with a count.

#include "text/texts.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kolomir::text {

struct Text {
    TextId id;
    std::string_view text;
};

struct LanguageTable {
    /// What the system calls the language: "ru" of "ru_RU.UTF-8".
    std::string_view code;
    /// Every text, in the order of TextId.
    std::span<const Text> texts;
    /// How many forms "a|b|c" a word with forms has.
    std::size_t forms;
    /// Which of them goes with a count, 0-based.
    std::size_t (*formOf)(std::uint64_t count);
};

/// Whether `texts` holds every TextId once, in order: each language's file asserts it, so that
/// a text added to TextId and left out of a language fails to build.
constexpr bool Complete(std::span<const Text> texts) {
    if (texts.size() != std::size_t(TextId::End))
        return false;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (std::size_t(texts[i].id) != i || texts[i].text.empty())
            return false;
    return true;
}

extern const LanguageTable kEnglish;
extern const LanguageTable kRussian;

} // namespace kolomir::text
