// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace kolomir::detail {

/// Fills a buffer with block `block` and returns the bytes it used; `worker` is 0 on the calling
/// thread and 1 on the helper, so each can keep sums of its own.
using RenderBlock = std::function<std::size_t(std::size_t block, int worker, char* buffer)>;

/// Takes one finished block.
using WriteBlock = std::function<void(std::string_view bytes)>;

/// Renders blocks 0..blockCount − 1 into buffers of `blockBytes` bytes, on the calling thread and,
/// when `threads` is 2, on one helper thread too, and hands each to `write` in block order on the
/// calling thread. At most four blocks are held at a time. An exception from either callback ends
/// the run and is rethrown once the helper has stopped; no block after it is written.
void RenderInOrder(std::size_t blockCount, int threads, std::size_t blockBytes,
                   const RenderBlock& render, const WriteBlock& write);

/// Takes one finished block and where it starts, in bytes from the start of block 0.
using PlaceBlock = std::function<void(std::uint64_t offset, std::string_view bytes)>;

/// Renders blocks 0..blockCount − 1 like RenderInOrder, but hands each to `place` on whichever
/// thread is free, one block at a time, as soon as the blocks before it are rendered (not
/// written): blocks may be placed out of order, and a thread counts on while the other writes.
/// Returns the bytes of all blocks. An exception from either callback ends the run and is
/// rethrown once the helper has stopped.
std::uint64_t RenderPlaced(std::size_t blockCount, int threads, std::size_t blockBytes,
                           const RenderBlock& render, const PlaceBlock& place);

} // namespace kolomir::detail
