// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/scan_numbers.h"

#include "files/read_error.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace kolomir {

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::uint64_t CountControlBytes(std::string_view bytes) {
    std::uint64_t count = 0;
    for (const char c : bytes)
        count += static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\v' && c != '\f' ? 1 : 0;
    return count;
}

} // namespace

int ScanNumbers(std::string_view line, int limit, LineNumbers& numbers) {
    NumberScan scan(limit, numbers);
    scan.Feed(line);
    return scan.Finish();
}

NumberScan::NumberScan(int limit, LineNumbers& numbers)
    : numbers_(numbers), limit_(std::clamp(limit, 0, int(numbers.size()))) {
    Start();
}

void NumberScan::Start() {
    numbers_.fill(0);
    count_ = 0;
    done_ = limit_ == 0;
    runLength_ = 0;
    value_ = 0;
    head_.clear();
    tail_.clear();
}

void NumberScan::Feed(std::string_view piece) {
    if (done_ || piece.empty())
        return;
    if (const void* nul = std::memchr(piece.data(), '\0', piece.size())) {
        piece = piece.substr(0, std::size_t(static_cast<const char*>(nul) - piece.data()));
        // The run in front of the NUL still counts; Finish converts it.
        done_ = true;
        ++controlBytes_;
    }
    controlBytes_ += CountControlBytes(piece);
    std::size_t i = 0;
    while (i < piece.size()) {
        const std::size_t start = i;
        while (i < piece.size() && IsDigit(piece[i]))
            ++i;
        const std::string_view digits = piece.substr(start, i - start);
        if (i == piece.size()) {
            // The run may go on in the next piece: keep what its message could need.
            if (!digits.empty())
                AddDigits(digits);
            break;
        }
        if (runLength_ != 0) {
            AddDigits(digits);
            Complete();
        } else if (!digits.empty()) {
            // The usual case, a whole run inside one piece, needs nothing kept.
            CompleteWhole(digits);
        }
        if (count_ == limit_) {
            done_ = true;
            return;
        }
        while (i < piece.size() && !IsDigit(piece[i]))
            ++i;
    }
}

int NumberScan::Finish() {
    if (runLength_ != 0 && count_ < limit_)
        Complete();
    done_ = true;
    return count_;
}

void NumberScan::AddDigits(std::string_view digits) {
    for (std::size_t i = 0; i < digits.size() && value_ <= kMax; ++i)
        value_ = value_ * 10 + std::uint64_t(digits[i] - '0');
    runLength_ += digits.size();
    if (head_.size() < kDigitsNamedWhole)
        head_.append(digits.substr(0, kDigitsNamedWhole - head_.size()));
    // Only the last digits can name the run's end; keep the tail from growing with the run.
    if (digits.size() >= kDigitsNamedAtEachEnd) {
        tail_.assign(digits.substr(digits.size() - kDigitsNamedAtEachEnd));
    } else {
        tail_.append(digits);
        if (tail_.size() > 2 * kDigitsNamedAtEachEnd)
            tail_.erase(0, tail_.size() - kDigitsNamedAtEachEnd);
    }
}

void NumberScan::CompleteWhole(std::string_view digits) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < digits.size() && value <= kMax; ++i)
        value = value * 10 + std::uint64_t(digits[i] - '0');
    if (value > kMax) {
        const std::size_t tail = std::min(digits.size(), kDigitsNamedAtEachEnd);
        ThrowConversionError({digits.substr(0, kDigitsNamedWhole),
                              digits.substr(digits.size() - tail), digits.size()});
    }
    numbers_[std::size_t(count_++)] = std::int32_t(value);
}

void NumberScan::Complete() {
    if (value_ > kMax)
        ThrowConversionError({head_, tail_, runLength_});
    numbers_[std::size_t(count_++)] = std::int32_t(value_);
    runLength_ = 0;
    value_ = 0;
    head_.clear();
    tail_.clear();
}

} // namespace kolomir
