// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Failures show a message by its English text and values instead of its bytes.

#include "files/draws_message.h"

#include <ostream>

namespace kolomir {

inline void PrintTo(const DrawsMessage& message, std::ostream* out) {
    *out << "{" << int(message.id) << " line " << message.line << ": " << EnglishText(message)
         << "}";
}

} // namespace kolomir
