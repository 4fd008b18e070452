#include "cli/new_model.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kolomir::cli {

#if defined(__linux__) && defined(__GLIBC__)

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
// Room for the tables (3.3 MB) after a 2 MiB line, so that all of them lie in the advised
// stretch.
constexpr std::size_t kRoom = std::size_t(8) << 20;
// What glibc puts before each block it hands out, and the smallest block it makes.
constexpr std::uintptr_t kBlockHeader = 16;
constexpr std::uintptr_t kSmallestBlock = 32;
// The allocator's own defaults, restored once the tables are made.
constexpr int kDefault = 128 * 1024;

} // namespace

std::unique_ptr<Model> NewModel() {
    // Huge pages only come to a stretch that is advised before any page of it is touched, and
    // only in whole aligned 2 MiB pieces. So for a moment large blocks come from the heap, which
    // grows by kRoom in one step; a filler block then takes the heap up to the next 2 MiB line,
    // and the tables follow it into the advised stretch. Should any of this not hold, the tables
    // simply take small pages as before.
    void* volatile shell = std::malloc(sizeof(Model)); // the Model itself, kept out of the way
    ::mallopt(M_TRIM_THRESHOLD, int(2 * kRoom));
    ::mallopt(M_TOP_PAD, int(kRoom));
    ::mallopt(M_MMAP_THRESHOLD, int(kRoom));
    // Freeing this block writes a header at its end, which must lie past where the tables go.
    void* volatile probe = std::malloc(kRoom * 3 / 4);
    const std::uintptr_t top = reinterpret_cast<std::uintptr_t>(probe) - kBlockHeader;
    std::free(probe);
    std::uintptr_t line = (top + kBlockHeader + kHugePage - 1) / kHugePage * kHugePage;
    if (line - top - kBlockHeader < kSmallestBlock)
        line += kHugePage;
    // The filler's block ends where the first table's header sits, just below the line.
    void* volatile filler = std::malloc(line - top - 2 * kBlockHeader + 8);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(::sbrk(0)) / kHugePage * kHugePage;
    if (end > line)
        (void)::madvise(reinterpret_cast<void*>(line), end - line, MADV_HUGEPAGE);
    std::free(shell);

    auto model = std::make_unique<Model>();
    std::free(filler);
    ::mallopt(M_MMAP_THRESHOLD, kDefault);
    ::mallopt(M_TOP_PAD, kDefault);
    ::mallopt(M_TRIM_THRESHOLD, kDefault);
    return model;
}

#else

std::unique_ptr<Model> NewModel() {
    return std::make_unique<Model>();
}

#endif

} // namespace kolomir::cli
