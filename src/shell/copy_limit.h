// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace kolomir {

/// The most bytes of report a copy puts on the clipboard; past it the window offers to save the
/// report instead. Another program reading the X11 clipboard gets a text of up to this size
/// whole; from 16,777,190 bytes on it got nothing or an empty text, as a single X request holds
/// no more (measured with Qt 6.4 on Xvfb). Wine hands its clipboard to X11 too, and a copy that
/// works on one desktop should not fail on another.
inline constexpr std::uint64_t kClipboardLimit = 16777184;

} // namespace kolomir
