// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report_store.h"

#include "platform/large_memory.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <new>
#include <span>

namespace kolomir {

namespace {

// Large enough that a report of a gigabyte needs only ~100 of them; the slack of the last one
// is never touched, so it costs address space, not memory.
constexpr std::size_t kChunkBytes = std::size_t(8) << 20;

// The chunks of the reports let go, kept for the reports to come where the system gives memory
// in 4 KiB pages only: a page fault for every 4 KiB written is then most of a large run's time
// (a second for the largest report under wine), and a window that runs the same list again
// finds its memory ready. It keeps no more than the largest report still held, the one the
// next run most likely matches, and nothing once none is held.
class SparePool {
public:
    static SparePool& Instance() {
        // Never destroyed: a store let go while the program ends still finds it.
        static SparePool* const pool = new SparePool;
        return *pool;
    }

    char* Take(const ReportStore* store) {
        const std::lock_guard lock(mutex_);
        std::size_t& held = Held(store);
        char* chunk = nullptr;
        if (spare_.empty()) {
            chunk = AllocateLargeMemory(kChunkBytes);
        } else {
            chunk = spare_.back();
            spare_.pop_back();
        }
        ++held;
        return chunk;
    }

    // Takes `chunks` over from `store`, which holds none from now on. Never throws: a store
    // gives its chunks back as it is destroyed.
    void Give(const ReportStore* store, std::span<char* const> chunks) noexcept {
        const std::lock_guard lock(mutex_);
        std::erase_if(held_, [store](const auto& holder) { return holder.first == store; });
        try {
            spare_.insert(spare_.end(), chunks.begin(), chunks.end());
        } catch (const std::bad_alloc&) {
            // No room even for the list: the chunks go back to the system, as before there
            // was a pool.
            for (char* chunk : chunks)
                FreeLargeMemory(chunk);
        }
        Trim();
    }

    void Keep(bool keep) {
        const std::lock_guard lock(mutex_);
        keep_ = keep;
        Trim();
    }

    std::uint64_t SpareBytes() {
        const std::lock_guard lock(mutex_);
        return std::uint64_t(spare_.size()) * kChunkBytes;
    }

private:
    void Trim() noexcept {
        std::size_t largest = 0;
        if (keep_)
            for (const auto& holder : held_)
                largest = std::max(largest, holder.second);
        while (spare_.size() > largest) {
            FreeLargeMemory(spare_.back());
            spare_.pop_back();
        }
    }

    std::size_t& Held(const ReportStore* store) {
        for (auto& holder : held_)
            if (holder.first == store)
                return holder.second;
        return held_.emplace_back(store, 0).second;
    }

    std::mutex mutex_;
    bool keep_ = LargeMemoryWorthKeeping();
    std::vector<char*> spare_;
    // The chunks each store holds; a window holds two at most, the report on show and a run's.
    std::vector<std::pair<const ReportStore*, std::size_t>> held_;
};

} // namespace

void ReportStore::Free::operator()(char* bytes) const {
    FreeLargeMemory(bytes);
}

struct ReportStore::Chunk {
    std::unique_ptr<char[], Free> bytes;
    std::size_t used = 0;
    std::size_t capacity = 0;
    std::uint64_t begin = 0; // the report offset of bytes[0]
};

ReportStore::ReportStore() = default;

ReportStore::~ReportStore() {
    LetGo();
}

std::uint64_t ReportStore::SpareBytes() {
    return SparePool::Instance().SpareBytes();
}

void ReportStore::KeepSpareMemory(bool keep) {
    SparePool::Instance().Keep(keep);
}

void ReportStore::LetGo() noexcept {
    // The largest report takes about a hundred chunks; any beyond these go back to the system.
    std::array<char*, 128> spare;
    std::size_t count = 0;
    for (Chunk& chunk : chunks_)
        if (chunk.capacity == kChunkBytes && count < spare.size())
            spare[count++] = chunk.bytes.release();
    std::vector<Chunk>().swap(chunks_);
    SparePool::Instance().Give(this, std::span(spare.data(), count));
}

void ReportStore::Clear() {
    LetGo();
    std::vector<std::uint64_t>().swap(lineStarts_);
    size_ = 0;
}

char* ReportStore::Reserve(std::size_t bytes) {
    if (chunks_.empty() || chunks_.back().capacity - chunks_.back().used < bytes) {
        Chunk chunk;
        // A multiple of the huge page; not zero-filled, so pages are
        // only paid for once the report is written to them.
        chunk.capacity = std::max(kChunkBytes, (bytes + kLargeMemoryUnit - 1) / kLargeMemoryUnit *
                                                   kLargeMemoryUnit);
        // Only chunks of the common size are kept for later: a line longer than one is rare.
        chunk.bytes.reset(chunk.capacity == kChunkBytes ? SparePool::Instance().Take(this)
                                                        : AllocateLargeMemory(chunk.capacity));
        chunk.begin = size_;
        chunks_.push_back(std::move(chunk));
    }
    Chunk& chunk = chunks_.back();
    char* at = chunk.bytes.get() + chunk.used;
    chunk.used += bytes;
    size_ += bytes;
    return at;
}

void ReportStore::Print(std::string_view line) {
    lineStarts_.push_back(size_);
    char* at = Reserve(line.size() + 1);
    if (!line.empty())
        std::memcpy(at, line.data(), line.size());
    at[line.size()] = '\n';
}

void ReportStore::PrintBlock(std::string_view lines) {
    if (lines.empty())
        return;
    const std::uint64_t begin = size_;
    char* at = Reserve(lines.size());
    std::memcpy(at, lines.data(), lines.size());
    // The run promises whole lines; a block without its last '\n' still gets one, so that
    // no line is lost and the next one starts on its own.
    std::size_t from = 0;
    while (from < lines.size()) {
        lineStarts_.push_back(begin + from);
        const void* newline = std::memchr(lines.data() + from, '\n', lines.size() - from);
        if (newline == nullptr) {
            Reserve(1)[0] = '\n';
            break;
        }
        from = std::size_t(static_cast<const char*>(newline) - lines.data()) + 1;
    }
}

std::uint64_t ReportStore::LineStart(std::size_t index) const {
    return index < lineStarts_.size() ? lineStarts_[index] : size_;
}

std::size_t ReportStore::ChunkAt(std::uint64_t offset) const {
    const auto after =
        std::upper_bound(chunks_.begin(), chunks_.end(), offset,
                         [](std::uint64_t at, const Chunk& c) { return at < c.begin; });
    return std::size_t(after - chunks_.begin()) - 1;
}

std::string_view ReportStore::Line(std::size_t index) const {
    const std::uint64_t begin = lineStarts_.at(index);
    const std::uint64_t end = LineStart(index + 1) - 1; // before its '\n'
    const Chunk& chunk = chunks_[ChunkAt(begin)];
    return {chunk.bytes.get() + (begin - chunk.begin), std::size_t(end - begin)};
}

std::size_t ReportStore::LineAt(std::uint64_t offset) const {
    if (lineStarts_.empty())
        return 0;
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return std::size_t(after - lineStarts_.begin()) - 1;
}

void ReportStore::ForEachPiece(std::uint64_t begin, std::uint64_t end,
                               const std::function<void(std::string_view)>& consume) const {
    end = std::min(end, size_);
    if (begin >= end)
        return;
    for (std::size_t c = ChunkAt(begin); c < chunks_.size() && chunks_[c].begin < end; ++c) {
        const Chunk& chunk = chunks_[c];
        const std::uint64_t from = std::max(begin, chunk.begin);
        const std::uint64_t to = std::min(end, chunk.begin + chunk.used);
        consume({chunk.bytes.get() + (from - chunk.begin), std::size_t(to - from)});
    }
}

std::string ReportStore::Bytes(std::uint64_t begin, std::uint64_t end) const {
    std::string bytes;
    end = std::min(end, size_);
    if (begin < end)
        bytes.reserve(std::size_t(end - begin));
    ForEachPiece(begin, end, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

} // namespace kolomir
