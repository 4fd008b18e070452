// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/report_store.h"

#include "platform/large_memory.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace kolomir {

namespace {

// Large enough that a report of a gigabyte needs only ~100 of them; the slack of the last one
// is never touched, so it costs address space, not memory.
constexpr std::size_t kChunkBytes = std::size_t(8) << 20;

// The chunks of kChunkBytes given back while a Recycling lives. A store may be freed on another
// thread than the one that fills the next.
struct Recycled {
    std::mutex mutex;
    bool open = false;
    std::vector<char*> chunks;
};

// Never destroyed: a store in a static may be freed after the other statics are gone.
Recycled& TheRecycled() {
    static Recycled& recycled = *new Recycled;
    return recycled;
}

char* TakeRecycled() {
    Recycled& recycled = TheRecycled();
    const std::lock_guard lock(recycled.mutex);
    if (recycled.chunks.empty())
        return nullptr;
    char* chunk = recycled.chunks.back();
    recycled.chunks.pop_back();
    return chunk;
}

} // namespace

ReportStore::Recycling::Recycling() {
    Recycled& recycled = TheRecycled();
    const std::lock_guard lock(recycled.mutex);
    recycled.open = true;
}

ReportStore::Recycling::~Recycling() {
    Recycled& recycled = TheRecycled();
    std::vector<char*> left;
    {
        const std::lock_guard lock(recycled.mutex);
        recycled.open = false;
        left.swap(recycled.chunks);
    }
    for (char* chunk : left)
        FreeLargeMemory(chunk);
}

void ReportStore::Free::operator()(char* bytes) const {
    if (capacity == kChunkBytes) {
        Recycled& recycled = TheRecycled();
        const std::lock_guard lock(recycled.mutex);
        if (recycled.open) {
            recycled.chunks.push_back(bytes);
            return;
        }
    }
    FreeLargeMemory(bytes);
}

struct ReportStore::Chunk {
    std::unique_ptr<char[], Free> bytes;
    std::size_t used = 0;
    std::size_t capacity = 0;
    std::uint64_t begin = 0; // the report offset of bytes[0]
};

ReportStore::ReportStore() = default;
ReportStore::~ReportStore() = default;

void ReportStore::Clear() {
    std::vector<Chunk>().swap(chunks_);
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
        char* recycled = chunk.capacity == kChunkBytes ? TakeRecycled() : nullptr;
        chunk.bytes = std::unique_ptr<char[], Free>(
            recycled ? recycled : AllocateLargeMemory(chunk.capacity), Free{chunk.capacity});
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
