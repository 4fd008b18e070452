// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <thread>

namespace kolomir::detail {

/// Starts a run's helper thread on `work` as std::thread does, throwing std::system_error when
/// the system cannot start one.
using HelperStart = std::thread (*)(std::function<void()> work);

/// Makes the runs from now on start their helper through `start` (nullptr: std::thread itself)
/// and gives the one it replaces. Tests bring about a thread that cannot start with it. Not to
/// be called while a run is under way.
HelperStart ReplaceHelperStart(HelperStart start);

/// Told by a run's threads, with the run's lock held, when thread `worker` waits with nothing to
/// do (`waits`), and when a thread wakes the other, which may then have something to do
/// (`!waits`). Tests steer the two threads with it instead of sleeping.
using RunWatch = void (*)(int worker, bool waits);

/// Makes the runs from now on tell `watch` (nullptr: nobody) and gives the one it replaces. Not
/// to be called while a run is under way.
RunWatch ReplaceRunWatch(RunWatch watch);

/// Fills a buffer with block `block` and returns the bytes it used; `worker` is 0 on the calling
/// thread and 1 on the helper, so each can keep sums of its own.
using RenderBlock = std::function<std::size_t(std::size_t block, int worker, char* buffer)>;

/// Takes one finished block.
using WriteBlock = std::function<void(std::string_view bytes)>;

/// Renders blocks 0..blockCount − 1 into buffers of `blockBytes` bytes, on the calling thread and,
/// when `threads` is 2, on one helper thread too, and hands each to `write` in block order on the
/// calling thread. At most four blocks are held at a time. A helper the system cannot start
/// leaves the calling thread to render every block. An exception from either callback ends the
/// run and is rethrown once the helper has stopped; no block after it is written.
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
