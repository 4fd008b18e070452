// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/large_memory.h"

#include <new>
#include <sys/mman.h>

namespace kolomir {

char* AllocateLargeMemory(std::size_t bytes) {
    // Aligned to a huge page, so that the request can cover whole ones.
    void* memory = ::operator new(bytes, std::align_val_t(kLargeMemoryUnit));
#ifdef MADV_HUGEPAGE
    static_cast<void>(::madvise(memory, bytes, MADV_HUGEPAGE));
#endif
    return static_cast<char*>(memory);
}

void FreeLargeMemory(char* memory) {
    ::operator delete(memory, std::align_val_t(kLargeMemoryUnit));
}

bool LargeMemoryWorthKeeping() {
    return false;
}

} // namespace kolomir
