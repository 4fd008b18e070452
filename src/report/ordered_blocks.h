#pragma once

#include <cstddef>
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

} // namespace kolomir::detail
