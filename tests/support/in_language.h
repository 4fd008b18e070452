// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's texts in one language for as long as a test holds it, English again after.

#include "shell/texts.h"

namespace kolomir::test {

class InLanguage {
public:
    explicit InLanguage(Language language) { UseLanguage(language); }
    ~InLanguage() { UseLanguage(Language::English); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

} // namespace kolomir::test
