// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kolomir {

/// The numbers of the line being read: positions past the last number found stay 0.
using LineNumbers = std::array<std::int32_t, 21>;

/// Cuts one line into whole decimal numbers and takes at most `limit` (1..21) of them into
/// `numbers`; returns how many it took. Only ASCII digits carry meaning; the line ends for the
/// scan at its first NUL byte. A completed digit run above 2147483647 throws a ReadError that
/// names the run as written; digits after the last number taken are never converted.
int ScanNumbers(std::string_view line, int limit, LineNumbers& numbers);

/// ScanNumbers over a line that arrives in pieces. It holds no more than a few dozen bytes
/// whatever the line's length: a digit run is kept as its value, its length and its two ends.
class NumberScan {
public:
    /// Scans into `numbers`, taking at most `limit` (clamped to 0..21) numbers from each line.
    NumberScan(int limit, LineNumbers& numbers);

    /// Begins a new line: clears the numbers and the count.
    void Start();
    /// Scans the next piece of the line; a digit run may go on into the next piece.
    void Feed(std::string_view piece);
    /// Ends the line, converting a digit run that ends it; returns the count of numbers taken.
    int Finish();
    /// How many numbers the line has given so far.
    int Count() const { return count_; }
    /// True once nothing more of the line can change the result: a NUL, or the limit reached.
    bool Done() const { return done_; }
    /// How many control bytes the pieces fed since the scan was made held, up to the NUL that
    /// ends a line's scan, that NUL included: bytes below 32 other than tab, vertical tab and
    /// form feed, which a text holds nowhere but in its line ends.
    std::uint64_t ControlBytes() const { return controlBytes_; }

private:
    void AddDigits(std::string_view digits);
    void Complete();
    void CompleteWhole(std::string_view digits);

    LineNumbers& numbers_;
    int limit_;
    int count_ = 0;
    bool done_ = false;
    std::uint64_t runLength_ = 0; // 0: no run pending
    std::uint64_t value_ = 0;     // saturates just above 2147483647
    std::uint64_t controlBytes_ = 0;
    std::string head_;
    std::string tail_;
};

} // namespace kolomir
