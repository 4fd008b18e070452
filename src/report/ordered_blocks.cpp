// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ordered_blocks.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace kolomir::detail {

namespace {

// Two blocks per thread: one being filled while the one before waits for its turn to be written.
// When both threads place blocks, slot i is thread i % 2's.
constexpr std::size_t kSlots = 4;

std::atomic<HelperStart> replacedStart{nullptr};
std::atomic<RunWatch> runWatch{nullptr};

// Both with the run's lock held, so that a watcher sees the waits and wake-ups in their order.
void Wait(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, int worker) {
    if (const RunWatch watch = runWatch.load(std::memory_order_relaxed))
        watch(worker, true);
    changed.wait(lock);
}

void Wake(std::condition_variable& changed, int worker) {
    if (const RunWatch watch = runWatch.load(std::memory_order_relaxed))
        watch(worker, false);
    changed.notify_all();
}

// A second thread is a speed-up, not a need: under a tight memory or process limit the system
// may refuse one, and the calling thread then does the whole run, as with one thread asked for.
std::optional<std::thread> StartHelper(std::function<void()> work) {
    const HelperStart start = replacedStart.load(std::memory_order_relaxed);
    try {
        return start ? start(std::move(work)) : std::thread(std::move(work));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

// Left uninitialised on purpose: the pages of a large buffer are only taken as it fills.
std::unique_ptr<char[]> NewBuffer(std::size_t bytes) {
    return std::unique_ptr<char[]>(new char[bytes]);
}

class Relay {
public:
    Relay(std::size_t blockCount, std::size_t blockBytes, const RenderBlock& render)
        : blockCount_(blockCount), render_(render) {
        for (Slot& slot : slots_)
            slot.buffer = NewBuffer(blockBytes);
    }

    // The helper thread: renders whatever block is next until none is left or the run stops.
    void Help() {
        for (;;) {
            std::unique_lock lock(mutex_);
            while (!stop_ && next_ != blockCount_ && !Claimable())
                Wait(changed_, lock, 1);
            if (stop_ || next_ == blockCount_)
                return;
            const std::size_t block = next_++;
            lock.unlock();
            try {
                Finish(block, render_(block, 1, Of(block).buffer.get()), 1);
            } catch (...) {
                lock.lock();
                failure_ = std::current_exception();
                stop_ = true;
                Wake(changed_, 1);
                return;
            }
        }
    }

    // The calling thread: writes the blocks in order, rendering one itself whenever the next to
    // write is not ready yet and a buffer is free.
    void Lead(const WriteBlock& write) {
        std::size_t written = 0;
        while (written < blockCount_) {
            std::unique_lock lock(mutex_);
            if (failure_)
                return;
            Slot& slot = Of(written);
            if (slot.ready) {
                lock.unlock();
                write({slot.buffer.get(), slot.size});
                lock.lock();
                slot.ready = false;
                written_ = ++written;
                Wake(changed_, 0);
            } else if (Claimable()) {
                const std::size_t block = next_++;
                lock.unlock();
                Finish(block, render_(block, 0, Of(block).buffer.get()), 0);
            } else {
                Wait(changed_, lock, 0);
            }
        }
    }

    void Stop() {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        Wake(changed_, 0);
    }

    std::exception_ptr Failure() const { return failure_; }

private:
    struct Slot {
        std::unique_ptr<char[]> buffer;
        std::size_t size = 0;
        bool ready = false;
    };

    Slot& Of(std::size_t block) { return slots_[block % kSlots]; }
    // The next block's buffer is free once the block kSlots before it has been written.
    bool Claimable() const { return next_ < blockCount_ && next_ < written_ + kSlots; }

    void Finish(std::size_t block, std::size_t size, int worker) {
        const std::lock_guard lock(mutex_);
        Of(block).size = size;
        Of(block).ready = true;
        Wake(changed_, worker);
    }

    const std::size_t blockCount_;
    const RenderBlock& render_;
    Slot slots_[kSlots];
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_ = 0;
    std::size_t written_ = 0;
    bool stop_ = false;
    std::exception_ptr failure_;
};

// Both threads render and place, each doing whatever is ready: a block whose offset is known (every
// block before it rendered) goes out first, while no other write is under way, so neither thread
// waits for the other's write, and waits for its render only when its buffers are full. Each
// thread has buffers of its own and places only what it rendered: the kernel then copies a block
// from the cache of the core that wrote it, and the next block is written into lines that core
// still holds. Sharing the buffers cost a third more counting time in the capacity run, spent
// moving cache lines between the cores.
class Placer {
public:
    Placer(std::size_t blockCount, std::size_t blockBytes, const RenderBlock& render,
           const PlaceBlock& place)
        : offsets_(blockCount), render_(render), place_(place) {
        for (Slot& slot : slots_)
            slot.buffer = NewBuffer(blockBytes);
    }

    void Work(int worker) {
        std::unique_lock lock(mutex_);
        while (!stop_ && placed_ < offsets_.size()) {
            Slot* slot = placing_ ? nullptr : Find(worker, [&](const Slot& s) {
                return s.rendered && s.block < known_;
            });
            if (slot) {
                slot->rendered = false; // taken: no other thread places it too
                placing_ = true;
                const std::uint64_t offset = offsets_[slot->block];
                if (!Unlocked(lock, worker, [&] {
                        place_(offset, {slot->buffer.get(), slot->size});
                    }))
                    return;
                slot->taken = false;
                placing_ = false;
                ++placed_;
                Wake(changed_, worker);
            } else if (Slot* free = next_ < offsets_.size() ? Find(worker, &Slot::Free) : nullptr) {
                const std::size_t block = next_++;
                free->block = block;
                free->taken = true;
                if (!Unlocked(lock, worker,
                              [&] { free->size = render_(block, worker, free->buffer.get()); }))
                    return;
                free->rendered = true;
                if (block == known_) {
                    // Later blocks rendered first wait in their slots for this one's size.
                    for (const Slot* next = free; next; next = RenderedBlock(known_)) {
                        offsets_[known_++] = end_;
                        end_ += next->size;
                    }
                }
                Wake(changed_, worker);
            } else {
                Wait(changed_, lock, worker);
            }
        }
    }

    std::uint64_t Bytes() const { return end_; }
    std::exception_ptr Failure() const { return failure_; }

private:
    struct Slot {
        std::unique_ptr<char[]> buffer;
        std::size_t block = 0;
        std::size_t size = 0;
        bool taken = false;    // rendering, rendered or being placed
        bool rendered = false; // and not yet taken to be placed
        bool Free() const { return !taken; }
    };

    // Among the slots of `worker`.
    template <class Test> Slot* Find(int worker, Test test) {
        for (std::size_t i = std::size_t(worker); i < kSlots; i += 2) {
            if (std::invoke(test, slots_[i]))
                return &slots_[i];
        }
        return nullptr;
    }

    const Slot* RenderedBlock(std::size_t block) {
        for (Slot& slot : slots_) {
            if (slot.rendered && slot.block == block)
                return &slot;
        }
        return nullptr;
    }

    // Runs `step` with the lock released; on an exception, stops the run and returns false.
    template <class Step> bool Unlocked(std::unique_lock<std::mutex>& lock, int worker, Step step) {
        lock.unlock();
        try {
            step();
        } catch (...) {
            lock.lock();
            if (!failure_)
                failure_ = std::current_exception();
            stop_ = true;
            Wake(changed_, worker);
            return false;
        }
        lock.lock();
        return true;
    }

    std::vector<std::uint64_t> offsets_;
    const RenderBlock& render_;
    const PlaceBlock& place_;
    Slot slots_[kSlots];
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_ = 0;   // the next block to render
    std::size_t known_ = 0;  // blocks whose offsets are known
    std::size_t placed_ = 0; // blocks placed
    std::uint64_t end_ = 0;  // the offset past block known_ − 1
    // One write at a time: a file takes writes one after another anyway, and a thread that waits
    // for the other's write in the kernel could have been counting instead.
    bool placing_ = false;
    bool stop_ = false;
    std::exception_ptr failure_;
};

} // namespace

HelperStart ReplaceHelperStart(HelperStart start) {
    return replacedStart.exchange(start);
}

RunWatch ReplaceRunWatch(RunWatch watch) {
    return runWatch.exchange(watch);
}

void RenderInOrder(std::size_t blockCount, int threads, std::size_t blockBytes,
                   const RenderBlock& render, const WriteBlock& write) {
    if (threads < 2 || blockCount < 2) {
        const std::unique_ptr<char[]> buffer = NewBuffer(blockBytes);
        for (std::size_t block = 0; block < blockCount; ++block)
            write({buffer.get(), render(block, 0, buffer.get())});
        return;
    }
    Relay relay(blockCount, blockBytes, render);
    // Alone, the lead renders each block itself before it writes it.
    std::optional<std::thread> helper = StartHelper([&relay] { relay.Help(); });
    try {
        relay.Lead(write);
    } catch (...) {
        relay.Stop();
        if (helper)
            helper->join();
        throw;
    }
    relay.Stop();
    if (helper)
        helper->join();
    if (relay.Failure())
        std::rethrow_exception(relay.Failure());
}

std::uint64_t RenderPlaced(std::size_t blockCount, int threads, std::size_t blockBytes,
                           const RenderBlock& render, const PlaceBlock& place) {
    if (threads < 2 || blockCount < 2) {
        const std::unique_ptr<char[]> buffer = NewBuffer(blockBytes);
        std::uint64_t offset = 0;
        for (std::size_t block = 0; block < blockCount; ++block) {
            const std::size_t size = render(block, 0, buffer.get());
            place(offset, {buffer.get(), size});
            offset += size;
        }
        return offset;
    }
    Placer placer(blockCount, blockBytes, render, place);
    // Alone, worker 0 renders and places every block in its own two slots.
    std::optional<std::thread> helper = StartHelper([&placer] { placer.Work(1); });
    placer.Work(0);
    if (helper)
        helper->join();
    if (placer.Failure())
        std::rethrow_exception(placer.Failure());
    return placer.Bytes();
}

} // namespace kolomir::detail
