// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stream_sink.h"

#include "run_program.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kolomir::cli {
namespace {

// Lines whose bytes tell where they came from, so a lost, doubled or torn line shows.
std::string Line(std::size_t length, char tag) {
    std::string line(length, tag);
    for (std::size_t at = 0; at < length; at += 97)
        line[at] = char('0' + at / 97 % 10);
    return line;
}

std::string Block(std::size_t lines, std::size_t length, char tag) {
    std::string block;
    for (std::size_t line = 0; line < lines; ++line)
        block += Line(length, char(std::size_t(tag) + line % 3)) + "\n";
    return block;
}

// One report: short and long lines, small blocks and blocks past any buffer, an empty line.
struct Step {
    bool block;
    std::string text;
};

std::vector<Step> Script() {
    return {
        {false, "header"},
        {false, ""},
        {true, Block(1, 10, 'a')},
        {true, Block(100, 39, 'd')}, // 4,000 bytes
        {false, Line(5000, 'g')},    // a line past the small buffers
        {true, Block(500, 79, 'h')}, // 40,000 bytes, past the direct-write size
        {true, Block(3, 1, 'k')},
        {true, ""},
        {false, Line(70000, 'n')},
        {true, Block(1, 100000, 'p')}, // one line past every buffer but the default
        {false, "footer"},
    };
}

std::string Expected() {
    std::string report;
    for (const Step& step : Script())
        report += step.block ? step.text : step.text + "\n";
    return report;
}

class StreamSinkSizeTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(StreamSinkSizeTest, WritesEveryLineInOrderWhateverItsBuffer) {
    const test::TempDir folder;
    const std::string path = (folder.Path() / "report.txt").string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    StreamSink sink(fd, GetParam());
    for (const Step& step : Script()) {
        if (step.block)
            sink.PrintBlock(step.text);
        else
            sink.Print(step.text);
    }
    sink.Finish();
    EXPECT_EQ(test::ReadWhole(path), Expected());
}

INSTANTIATE_TEST_SUITE_P(Buffers, StreamSinkSizeTest,
                         ::testing::Values(1, 2, 7, 64, 4096, 4000, 4001, (32 << 10) - 1, 32 << 10,
                                           1 << 20),
                         [](const auto& size) { return std::to_string(size.param); });

TEST(StreamSinkTest, AFailedWriteThrowsInsteadOfPassingForSuccess) {
    // /dev/full takes the open but fails every write with "no space left".
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    StreamSink sink(fd, 64);
    try {
        sink.Print(Line(100, 'x'));
        sink.Finish();
        FAIL() << "the failed write passed for success";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::no_space_on_device);
    }
}

// A stand-in for the output: what the faulty calls below took, and what each next call does.
struct FakeOutput {
    std::string bytes;
    std::vector<int> faults; // per call: 0 to take up to three bytes, else the errno to fail with
    std::size_t calls = 0;
    int polls = 0;
    bool zero = false; // take nothing and report no error
};
FakeOutput fake;

ssize_t FakeWrite(int, const char* bytes, std::size_t count) {
    // Bounded, so that a sink that keeps retrying fails the test instead of hanging it.
    if (++fake.calls > 10000) {
        errno = ENOSPC;
        return -1;
    }
    if (fake.zero)
        return 0;
    if (!fake.faults.empty()) {
        const int fault = fake.faults.front();
        fake.faults.erase(fake.faults.begin());
        if (fault != 0) {
            errno = fault;
            return -1;
        }
    }
    const std::size_t taken = std::min<std::size_t>(count, 3);
    fake.bytes.append(bytes, taken);
    return ssize_t(taken);
}

ssize_t FakeWriteAt(int fd, const char* bytes, std::size_t count, std::uint64_t) {
    return FakeWrite(fd, bytes, count);
}

bool FakeWait(int) {
    ++fake.polls;
    return true;
}

constexpr WriteCalls kFaulty{FakeWrite, FakeWriteAt, FakeWait};

class StreamSinkFaultTest : public ::testing::Test {
protected:
    void SetUp() override { fake = {}; }
    // A pipe: the sink takes it for a stream, and the fake calls never touch it.
    int Pipe() {
        EXPECT_EQ(::pipe(ends_), 0);
        return ends_[1];
    }
    void TearDown() override { ::close(ends_[0]); }
    int ends_[2] = {-1, -1};
};

TEST_F(StreamSinkFaultTest, ShortWritesInterruptionsAndAFullOutputLoseNothing) {
    // EAGAIN is what a non-blocking output says while it is full: wait for it, do not give up.
    fake.faults = {EINTR, 0, EAGAIN, EAGAIN, 0, EWOULDBLOCK, EINTR};
    StreamSink sink(Pipe(), 16, kFaulty);
    sink.Print("first line");
    sink.PrintBlock(Block(4, 30, 'a'));
    sink.Print("last");
    sink.Finish();
    EXPECT_EQ(fake.bytes, "first line\n" + Block(4, 30, 'a') + "last\n");
    EXPECT_EQ(fake.polls, 3);
}

TEST_F(StreamSinkFaultTest, AWriteThatTakesNothingIsAnError) {
    fake.zero = true;
    StreamSink sink(Pipe(), 16, kFaulty);
    EXPECT_THROW(
        {
            sink.Print("a line longer than the buffer");
            sink.Finish();
        },
        std::system_error);
    EXPECT_EQ(fake.calls, 1u) << "the sink retried a write that took nothing";
}

TEST_F(StreamSinkFaultTest, AFailedWriteAfterAWaitIsStillAnError) {
    fake.faults = {EAGAIN, EPIPE};
    StreamSink sink(Pipe(), 16, kFaulty);
    try {
        sink.Print("x");
        sink.Finish();
        FAIL() << "the failed write passed for success";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::broken_pipe);
    }
}

TEST_F(StreamSinkFaultTest, APlacedBlockThatTakesNothingIsAnError) {
    const test::TempDir folder;
    const int fd = ::open((folder.Path() / "r").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    StreamSink sink(fd, 16, kFaulty);
    ASSERT_TRUE(sink.BeginPlacedBlocks());
    fake.zero = true;
    EXPECT_THROW(sink.PlaceBlock(0, "line\n"), std::system_error);
    EXPECT_EQ(fake.calls, 1u);
    ::close(fd);
}

// Where the sink may place blocks at offsets, and where it must keep them in order.
struct Output {
    const char* name;
    int (*open)(const test::TempDir& folder);
    bool placeable;
};

int OpenFile(const test::TempDir& folder, int flags) {
    return ::open((folder.Path() / "report.txt").c_str(), O_WRONLY | O_CREAT | flags, 0600);
}

const Output kOutputs[] = {
    {"File", [](const test::TempDir& f) { return OpenFile(f, O_TRUNC); }, true},
    {"AppendedFile", [](const test::TempDir& f) { return OpenFile(f, O_APPEND); }, false},
    {"DevNull", [](const test::TempDir&) { return ::open("/dev/null", O_WRONLY); }, false},
    {"Pipe",
     [](const test::TempDir&) {
         int ends[2];
         return ::pipe(ends) == 0 ? ends[1] : -1; // the read end is left open: nothing is written
     },
     false},
};

class StreamSinkPlacingTest : public ::testing::TestWithParam<Output> {};

TEST_P(StreamSinkPlacingTest, PlacesBlocksOnlyWhereOffsetsHold) {
    const test::TempDir folder;
    const int fd = GetParam().open(folder);
    ASSERT_GE(fd, 0);
    StreamSink sink(fd, 8);
    EXPECT_EQ(sink.BeginPlacedBlocks(), GetParam().placeable);
    ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(Outputs, StreamSinkPlacingTest, ::testing::ValuesIn(kOutputs),
                         [](const auto& output) { return std::string(output.param.name); });

TEST(StreamSinkTest, PlacedBlocksLandAfterWhatTheFileAlreadyHeld) {
    // As in `{ echo before; kolomir-report bets.txt; echo after; } > file`: the report starts at
    // the descriptor's offset, and the descriptor is left at its end.
    const test::TempDir folder;
    const std::string path = (folder.Path() / "report.txt").string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_EQ(::write(fd, "before\n", 7), 7);
    std::vector<std::string> blocks;
    std::vector<std::uint64_t> offsets;
    std::uint64_t stretch = 0;
    for (std::size_t block = 0; block < 40; ++block) {
        blocks.push_back(Block(block % 5 + 1, block * 37 % 300, char('a' + block % 20)));
        offsets.push_back(stretch);
        stretch += blocks.back().size();
    }
    {
        StreamSink sink(fd, 64);
        sink.Print("header");
        ASSERT_TRUE(sink.BeginPlacedBlocks());
        // Two threads, the second placing its blocks from the last one back.
        std::thread other([&] {
            for (std::size_t block = blocks.size() - 1; block >= 20; --block)
                sink.PlaceBlock(offsets[block], blocks[block]);
        });
        for (std::size_t block = 0; block < 20; ++block)
            sink.PlaceBlock(offsets[block], blocks[block]);
        other.join();
        sink.EndPlacedBlocks(stretch);
        sink.Print("footer");
        ASSERT_EQ(::dup2(fd, 100), 100); // kept open past Finish, to write on as a shell would
        sink.Finish();
    }
    ASSERT_EQ(::write(100, "after\n", 6), 6);
    ::close(100);
    std::string expected = "before\nheader\n";
    for (const std::string& block : blocks)
        expected += block;
    EXPECT_EQ(test::ReadWhole(path), expected + "footer\nafter\n");
}

} // namespace
} // namespace kolomir::cli
