// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule by which the command, its report sink and the save write everything.

#include "platform/write_all.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kolomir {
namespace {

// What one call of the write does: take up to `taken` bytes, or fail with `error`.
struct Call {
    ssize_t taken;
    int error = 0;
};

struct WriteCase {
    const char* name;
    std::vector<Call> calls;
    std::vector<bool> waits; // what each wait for a full output gives
    int result;
    std::size_t written; // bytes of "0123456789" that reach the output
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

// A marker no case expects: a loop that makes more calls than the case plans ends with it,
// instead of spinning for ever.
constexpr int kCalledTooOften = EDOM;

class WriteAllTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteAllTest, FollowsTheRule) {
    const WriteCase& c = GetParam();
    const std::string bytes = "0123456789";
    std::string output;
    std::size_t call = 0;
    const auto write = [&](const char* data, std::size_t size) -> ssize_t {
        if (call == c.calls.size()) {
            errno = kCalledTooOften;
            return -1;
        }
        const Call& next = c.calls[call++];
        if (next.taken < 0) {
            errno = next.error;
            return -1;
        }
        const std::size_t taken = std::min(size, std::size_t(next.taken));
        output.append(data, taken);
        return ssize_t(taken);
    };
    std::size_t wait = 0;
    const auto waitWritable = [&] {
        if (wait == c.waits.size()) {
            errno = kCalledTooOften;
            return false;
        }
        errno = EBADF;
        return bool(c.waits[wait++]);
    };
    EXPECT_EQ(WriteAll(bytes, write, waitWritable), c.result);
    EXPECT_EQ(output, bytes.substr(0, c.written));
    EXPECT_EQ(call, c.calls.size()) << "calls made";
    EXPECT_EQ(wait, c.waits.size()) << "waits made";
}

INSTANTIATE_TEST_SUITE_P(
    Calls, WriteAllTest,
    ::testing::Values(
        WriteCase{"AllAtOnce", {{10}}, {}, 0, 10},
        WriteCase{"InPieces", {{3}, {1}, {6}}, {}, 0, 10},
        WriteCase{"InterruptedBySignals", {{-1, EINTR}, {4}, {-1, EINTR}, {6}}, {}, 0, 10},
        WriteCase{"FullOutputWaitedFor", {{2}, {-1, EAGAIN}, {8}}, {true}, 0, 10},
        WriteCase{"FullOutputWouldBlock", {{-1, EWOULDBLOCK}, {10}}, {true}, 0, 10},
        WriteCase{"FullOutputThatCannotBeWaitedFor", {{5}, {-1, EAGAIN}}, {false}, EBADF, 5},
        WriteCase{"NothingTakenIsAnError", {{0}}, {}, EIO, 0},
        WriteCase{"NothingTakenAfterSomeIsAnError", {{4}, {0}}, {}, EIO, 4},
        WriteCase{"Failure", {{-1, ENOSPC}}, {}, ENOSPC, 0},
        WriteCase{"FailureAfterSome", {{7}, {-1, EPIPE}}, {}, EPIPE, 7}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(WriteAll, WritesNothingOfNothing) {
    int calls = 0;
    const auto write = [&](const char*, std::size_t) -> ssize_t {
        ++calls;
        return 0;
    };
    EXPECT_EQ(WriteAll({}, write, [] { return true; }), 0);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace kolomir
