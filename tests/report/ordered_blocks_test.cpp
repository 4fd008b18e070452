#include "report/ordered_blocks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kolomir::detail {
namespace {

// Block b is its number repeated b % 7 + 1 times, so a buffer reused too early shows.
std::string Expected(std::size_t block) {
    return std::string(block % 7 + 1, char('a' + block % 26)) + std::to_string(block) + "\n";
}

struct Pause {
    // Uneven render times let the two threads overtake each other.
    void operator()(std::size_t block) const {
        std::this_thread::sleep_for(std::chrono::microseconds(block * 7919 % 13 * 40));
    }
};

std::size_t Render(std::size_t block, char* buffer) {
    Pause()(block);
    const std::string text = Expected(block);
    std::memcpy(buffer, text.data(), text.size());
    return text.size();
}

class RenderInOrderTest : public ::testing::TestWithParam<int> {};

TEST_P(RenderInOrderTest, WritesEveryBlockOnceInOrder) {
    const int threads = GetParam();
    for (const std::size_t blocks : {0u, 1u, 2u, 5u, 97u}) {
        std::string written;
        std::vector<std::thread::id> writers;
        RenderInOrder(
            blocks, threads, 64,
            [](std::size_t block, int, char* buffer) { return Render(block, buffer); },
            [&](std::string_view bytes) {
                // A slow write lets the renderers run ahead until every buffer is taken; one
                // taken too early would change these bytes before they are kept.
                std::this_thread::sleep_for(std::chrono::microseconds(300));
                written += bytes;
                writers.push_back(std::this_thread::get_id());
            });
        std::string expected;
        for (std::size_t block = 0; block < blocks; ++block)
            expected += Expected(block);
        EXPECT_EQ(written, expected) << blocks << " blocks";
        for (const std::thread::id writer : writers)
            EXPECT_EQ(writer, std::this_thread::get_id()) << "written off the calling thread";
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

} // namespace
} // namespace kolomir::detail
