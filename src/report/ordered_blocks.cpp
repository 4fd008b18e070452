#include "report/ordered_blocks.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kolomir::detail {

namespace {

// Two blocks per thread: one being filled while the one before waits for its turn to be written.
constexpr std::size_t kSlots = 4;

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
            changed_.wait(lock, [&] { return stop_ || next_ == blockCount_ || Claimable(); });
            if (stop_ || next_ == blockCount_)
                return;
            const std::size_t block = next_++;
            lock.unlock();
            try {
                Finish(block, render_(block, 1, Of(block).buffer.get()));
            } catch (...) {
                lock.lock();
                failure_ = std::current_exception();
                stop_ = true;
                changed_.notify_all();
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
                changed_.notify_all();
            } else if (Claimable()) {
                const std::size_t block = next_++;
                lock.unlock();
                Finish(block, render_(block, 0, Of(block).buffer.get()));
            } else {
                changed_.wait(lock);
            }
        }
    }

    void Stop() {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        changed_.notify_all();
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

    void Finish(std::size_t block, std::size_t size) {
        const std::lock_guard lock(mutex_);
        Of(block).size = size;
        Of(block).ready = true;
        changed_.notify_all();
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

// Both threads render and place; a block's offset is known once every block before it has been
// rendered, so a thread waits at most for the other's block in hand, never for its write.
class Placer {
public:
    Placer(std::size_t blockCount, const RenderBlock& render, const PlaceBlock& place)
        : sizes_(blockCount, kPending), render_(render), place_(place) {}

    void Work(int worker, std::size_t blockBytes) {
        try {
            const std::unique_ptr<char[]> buffer = NewBuffer(blockBytes);
            for (;;) {
                std::unique_lock lock(mutex_);
                if (stop_ || next_ == sizes_.size())
                    return;
                const std::size_t block = next_++;
                lock.unlock();
                const std::size_t size = render_(block, worker, buffer.get());
                lock.lock();
                sizes_[block] = size;
                for (; known_ < sizes_.size() && sizes_[known_] != kPending; ++known_) {
                    offsets_.push_back(end_);
                    end_ += sizes_[known_];
                }
                changed_.notify_all();
                changed_.wait(lock, [&] { return stop_ || known_ > block; });
                if (stop_)
                    return;
                const std::uint64_t offset = offsets_[block];
                lock.unlock();
                place_(offset, {buffer.get(), size});
            }
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!failure_)
                failure_ = std::current_exception();
            stop_ = true;
            changed_.notify_all();
        }
    }

    std::uint64_t Bytes() const { return end_; }
    std::exception_ptr Failure() const { return failure_; }

private:
    static constexpr std::size_t kPending = ~std::size_t(0);

    std::vector<std::size_t> sizes_;
    const RenderBlock& render_;
    const PlaceBlock& place_;
    std::vector<std::uint64_t> offsets_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_ = 0;
    std::size_t known_ = 0;
    std::uint64_t end_ = 0;
    bool stop_ = false;
    std::exception_ptr failure_;
};

} // namespace

void RenderInOrder(std::size_t blockCount, int threads, std::size_t blockBytes,
                   const RenderBlock& render, const WriteBlock& write) {
    if (threads < 2 || blockCount < 2) {
        const std::unique_ptr<char[]> buffer = NewBuffer(blockBytes);
        for (std::size_t block = 0; block < blockCount; ++block)
            write({buffer.get(), render(block, 0, buffer.get())});
        return;
    }
    Relay relay(blockCount, blockBytes, render);
    std::thread helper(&Relay::Help, &relay);
    try {
        relay.Lead(write);
    } catch (...) {
        relay.Stop();
        helper.join();
        throw;
    }
    relay.Stop();
    helper.join();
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
    Placer placer(blockCount, render, place);
    std::thread helper(&Placer::Work, &placer, 1, blockBytes);
    placer.Work(0, blockBytes);
    helper.join();
    if (placer.Failure())
        std::rethrow_exception(placer.Failure());
    return placer.Bytes();
}

} // namespace kolomir::detail
