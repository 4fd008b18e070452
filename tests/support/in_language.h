// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/texts.h"

namespace kolomir::test {

/// Sets the language for one test and puts English back after it, as the other tests expect.
class InLanguage {
public:
    explicit InLanguage(Language language) { UseLanguage(language); }
    ~InLanguage() { UseLanguage(Language::English); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

} // namespace kolomir::test
