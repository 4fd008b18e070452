// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/large_memory.h"

#include <new>

namespace kolomir {

// Large pages on Windows need a privilege that a player's account does not hold: ordinary
// pages it is.
char* AllocateLargeMemory(std::size_t bytes) {
    return static_cast<char*>(::operator new(bytes));
}

void FreeLargeMemory(char* memory) {
    ::operator delete(memory);
}

bool LargeMemoryWorthKeeping() {
    return true;
}

} // namespace kolomir
