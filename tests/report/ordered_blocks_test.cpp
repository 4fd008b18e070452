// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ordered_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace kolomir::detail {
namespace {

// Block b is its number repeated b % 7 + 1 times, so a buffer reused too early shows.
std::string Expected(std::size_t block) {
    return std::string(block % 7 + 1, char('a' + block % 26)) + std::to_string(block) + "\n";
}

std::size_t Render(std::size_t block, char* buffer) {
    const std::string text = Expected(block);
    std::memcpy(buffer, text.data(), text.size());
    return text.size();
}

// A buffer handed out while its block still waits to be written loses that block, and the writer
// then waits for ever for a block that never comes: a hang that must fail, not stall the suite.
template <class Run> void WithinAMinute(Run run) {
    std::packaged_task<void()> task(run);
    std::future<void> done = task.get_future();
    std::thread runner(std::move(task));
    if (done.wait_for(std::chrono::minutes(1)) == std::future_status::timeout) {
        std::fputs("the blocks were not all written within a minute: a block was lost\n", stderr);
        std::abort();
    }
    runner.join();
    done.get();
}

// Steers a two-thread run into the schedule a test needs instead of hoping a sleep brings it
// about: the run's threads tell it when they wait with nothing to do, and when one wakes the other.
class Steering {
public:
    Steering() : previous_(ReplaceRunWatch(&Watch)) { current = this; }
    ~Steering() {
        ReplaceRunWatch(previous_);
        current = nullptr;
    }
    Steering(const Steering&) = delete;
    Steering& operator=(const Steering&) = delete;

    /// Whether thread `worker` waits with nothing to do and nobody has woken it since; for
    /// Until's test.
    bool Idle(int worker) const { return idle_[worker]; }

    /// Waits until `done` holds, which runs with the steering's lock held.
    template <class Done> void Until(Done done) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, done);
    }

    /// Runs `step` with the steering's lock held and then has every Until look again.
    template <class Step> void Note(Step step) {
        const std::lock_guard lock(mutex_);
        step();
        changed_.notify_all();
    }

private:
    static void Watch(int worker, bool waits) {
        current->Note([&] {
            if (waits)
                current->idle_[worker] = true;
            else
                current->idle_[0] = current->idle_[1] = false;
        });
    }

    static inline Steering* current = nullptr;
    RunWatch previous_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool idle_[2] = {false, false};
};

class RenderInOrderTest : public ::testing::TestWithParam<int> {};

TEST_P(RenderInOrderTest, WritesEveryBlockOnceInOrder) {
    const int threads = GetParam();
    for (const std::size_t blocks : {0u, 1u, 2u, 5u, 97u}) {
        std::string written;
        std::vector<std::thread::id> writers;
        std::thread::id caller;
        const bool steered = threads == 2 && blocks >= 2;
        Steering steering;
        std::size_t rendered = 0;
        std::size_t helperPast = 0; // the helper has rendered a block below this one
        WithinAMinute([&] {
            caller = std::this_thread::get_id();
            RenderInOrder(
                blocks, threads, 64,
                [&](std::size_t block, int worker, char* buffer) {
                    // The helper renders the next block first wherever it may, so blocks come
                    // out of turn.
                    if (steered && worker == 0 && block + 1 < blocks)
                        steering.Until([&] { return helperPast > block + 1 || steering.Idle(1); });
                    const std::size_t size = Render(block, buffer);
                    steering.Note([&] {
                        ++rendered;
                        if (worker == 1)
                            helperPast = std::max(helperPast, block + 1);
                    });
                    return size;
                },
                [&](std::string_view bytes) {
                    // The helper runs ahead until every buffer it may take is taken; one taken
                    // too early would change these bytes before they are kept.
                    if (steered)
                        steering.Until([&] { return rendered == blocks || steering.Idle(1); });
                    written += bytes;
                    writers.push_back(std::this_thread::get_id());
                });
        });
        std::string expected;
        for (std::size_t block = 0; block < blocks; ++block)
            expected += Expected(block);
        EXPECT_EQ(written, expected) << blocks << " blocks";
        for (const std::thread::id writer : writers)
            EXPECT_EQ(writer, caller) << "written off the calling thread";
    }
}

TEST_P(RenderInOrderTest, StopsAtAFailedRenderAndRethrowsIt) {
    const int threads = GetParam();
    std::string written;
    EXPECT_THROW(RenderInOrder(
                     40, threads, 64,
                     [](std::size_t block, int, char* buffer) {
                         if (block == 17)
                             throw std::runtime_error("render failed");
                         return Render(block, buffer);
                     },
                     [&](std::string_view bytes) { written += bytes; }),
                 std::runtime_error);
    std::string before;
    for (std::size_t block = 0; block < 17; ++block)
        before += Expected(block);
    EXPECT_TRUE(before.starts_with(written)) << "a block was written out of turn";
}

TEST_P(RenderInOrderTest, StopsAtAFailedWriteAndRethrowsIt) {
    const int threads = GetParam();
    int writes = 0;
    EXPECT_THROW(RenderInOrder(
                     40, threads, 64,
                     [](std::size_t block, int, char* buffer) { return Render(block, buffer); },
                     [&](std::string_view) {
                         if (++writes == 3)
                             throw std::runtime_error("disk full");
                     }),
                 std::runtime_error);
    EXPECT_EQ(writes, 3);
}

INSTANTIATE_TEST_SUITE_P(Threads, RenderInOrderTest, ::testing::Values(1, 2),
                         [](const auto& count) { return std::to_string(count.param); });

class RenderPlacedTest : public ::testing::TestWithParam<int> {};

TEST_P(RenderPlacedTest, PlacesEveryBlockOnceAtItsOffset) {
    const int threads = GetParam();
    for (const std::size_t blocks : {0u, 1u, 2u, 5u, 97u}) {
        std::string expected;
        for (std::size_t block = 0; block < blocks; ++block)
            expected += Expected(block);
        // Unwritten bytes stay '#', and a byte written twice is counted.
        std::string placed(expected.size(), '#');
        std::vector<int> writes(expected.size());
        std::mutex mutex;
        std::atomic<int> inFlight{0};
        int mostInFlight = 0;
        std::uint64_t bytes = 0;
        const bool steered = threads == 2 && blocks >= 2;
        Steering steering;
        WithinAMinute([&] {
            const std::thread::id caller = std::this_thread::get_id();
            bytes = RenderPlaced(
                blocks, threads, 64,
                [](std::size_t block, int, char* buffer) { return Render(block, buffer); },
                [&](std::uint64_t offset, std::string_view block) {
                    // A file takes one write at a time: a second one at once would only wait.
                    // The other thread goes as far as it can while this block is placed.
                    int now = 0;
                    steering.Note([&] { now = ++inFlight; });
                    const int other = std::this_thread::get_id() == caller ? 1 : 0;
                    if (steered)
                        steering.Until([&] { return steering.Idle(other) || inFlight > 1; });
                    --inFlight;
                    ASSERT_LE(offset + block.size(), placed.size());
                    const std::lock_guard lock(mutex);
                    placed.replace(offset, block.size(), block);
                    for (std::size_t at = 0; at < block.size(); ++at)
                        ++writes[offset + at];
                    mostInFlight = std::max(mostInFlight, now);
                });
        });
        EXPECT_EQ(bytes, expected.size());
        EXPECT_LE(mostInFlight, 1) << "two blocks were placed at once";
        EXPECT_EQ(placed, expected) << blocks << " blocks";
        EXPECT_TRUE(std::all_of(writes.begin(), writes.end(), [](int n) { return n == 1; }));
    }
}

// Left to the scheduler, the calling thread may count all 40 blocks before the helper is first
// given a core: so the calling thread's first block waits until the helper has rendered one. A
// run that never counts on its helper keeps it waiting; the deadline then fails the test instead
// of hanging it.
TEST_P(RenderPlacedTest, BothThreadsCountWhileBlocksAreWritten) {
    const int threads = GetParam();
    std::mutex mutex;
    std::condition_variable helped;
    bool helperRendered = false;
    bool helperMissing = false;
    std::vector<std::thread::id> renderers;
    Steering steering;
    WithinAMinute([&] {
        const std::thread::id caller = std::this_thread::get_id();
        RenderPlaced(
            40, threads, 64,
            [&](std::size_t block, int worker, char* buffer) {
                std::unique_lock lock(mutex);
                if (std::find(renderers.begin(), renderers.end(), std::this_thread::get_id()) ==
                    renderers.end())
                    renderers.push_back(std::this_thread::get_id());
                if (threads == 2 && worker == 0 && !helperMissing &&
                    !helped.wait_for(lock, std::chrono::seconds(30),
                                     [&] { return helperRendered; }))
                    helperMissing = true;
                lock.unlock();
                const std::size_t size = Render(block, buffer);
                if (worker == 1) {
                    lock.lock();
                    helperRendered = true;
                    helped.notify_all();
                }
                return size;
            },
            [&](std::uint64_t, std::string_view) {
                // The other thread counts on while this one writes, until it can go no further.
                const int other = std::this_thread::get_id() == caller ? 1 : 0;
                if (threads == 2)
                    steering.Until([&] { return steering.Idle(other); });
            });
    });
    EXPECT_FALSE(helperMissing) << "the helper thread rendered no block";
    EXPECT_EQ(renderers.size(), std::size_t(threads));
}

TEST_P(RenderPlacedTest, StopsAtAFailedRenderOrPlaceAndRethrowsIt) {
    for (const bool failPlace : {false, true}) {
        std::atomic<int> after{0};
        EXPECT_THROW(RenderPlaced(
                         40, GetParam(), 64,
                         [&](std::size_t block, int, char* buffer) {
                             if (block == 17 && !failPlace)
                                 throw std::runtime_error("render failed");
                             return Render(block, buffer);
                         },
                         [&](std::uint64_t offset, std::string_view) {
                             if (offset > 0 && failPlace)
                                 throw std::runtime_error("disk full");
                             after += offset > 200 ? 1 : 0;
                         }),
                     std::runtime_error);
        // A thread finishes the block in its hands at most, and then stops.
        EXPECT_LE(after, 2) << (failPlace ? "place" : "render") << " failed";
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, RenderPlacedTest, ::testing::Values(1, 2),
                         [](const auto& count) { return std::to_string(count.param); });

// Under a tight memory or process limit the system refuses a second thread; the run is then
// the calling thread's alone, and whole.
TEST(HelperThread, ThatCannotStartLeavesTheRunToTheCallingThread) {
    struct Refused {
        Refused()
            : previous(ReplaceHelperStart([](std::function<void()>) -> std::thread {
                  throw std::system_error(
                      std::make_error_code(std::errc::resource_unavailable_try_again));
              })) {}
        ~Refused() { ReplaceHelperStart(previous); }
        HelperStart previous;
    } refused;
    std::string expected;
    for (std::size_t block = 0; block < 9; ++block)
        expected += Expected(block);
    const auto render = [](std::size_t block, int worker, char* buffer) {
        EXPECT_EQ(worker, 0);
        return Render(block, buffer);
    };
    std::string written;
    WithinAMinute([&] {
        RenderInOrder(9, 2, 64, render, [&](std::string_view bytes) { written += bytes; });
    });
    EXPECT_EQ(written, expected);
    std::string placed(expected.size(), '#');
    WithinAMinute([&] {
        RenderPlaced(9, 2, 64, render, [&](std::uint64_t offset, std::string_view bytes) {
            placed.replace(offset, bytes.size(), bytes);
        });
    });
    EXPECT_EQ(placed, expected);
}

} // namespace
} // namespace kolomir::detail
