// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace kolomir {

/// Large memory is best asked for in multiples of this: a huge page, where there are huge pages.
inline constexpr std::size_t kLargeMemoryUnit = std::size_t(2) << 20;

/// Memory for a large buffer of `bytes`, on huge pages where the system gives them on request:
/// a gigabyte then costs a few hundred page faults instead of a quarter of a million. Throws
/// std::bad_alloc when there is none.
char* AllocateLargeMemory(std::size_t bytes);

/// Gives back memory that AllocateLargeMemory gave.
void FreeLargeMemory(char* memory);

/// Whether large memory once written is worth keeping for the next buffer rather than given
/// back: where it comes in 4 KiB pages only, taking it again costs a page fault every 4 KiB
/// written; where huge pages come on request, a few hundred for a gigabyte.
bool LargeMemoryWorthKeeping();

} // namespace kolomir
