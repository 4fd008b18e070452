// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/history_scan.h"

#include "files/line_reader.h"
#include "files/read_error.h"

#include <algorithm>

namespace kolomir {

namespace {

constexpr char kEndOfFileMark = 26;
// The draw number and the six drawn numbers: NumbersDrawn + 1 of the game's profile.
constexpr int kDrawLineNumbers = 7;

bool HasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

HistoryLines::HistoryLines(std::string_view file) {
    // The reader decides on its first block.
    start_ = DetectTextStart(file.substr(0, kSniffedBytes));
    if (start_.utf32)
        return; // Next refuses it, as the reader does
    if (start_.units == TextUnits::Bytes) {
        all_ = file;
        return;
    }
    // An odd byte at the end is half a character, which the reader never sees.
    const std::size_t units = (file.size() - start_.markBytes) / 2;
    decoded_.resize(units);
    Utf16UnitsToBytes(reinterpret_cast<const unsigned char*>(file.data() + start_.markBytes), units,
                      start_.units, decoded_.data());
    all_ = decoded_;
}

std::size_t HistoryLines::StopOffset() const {
    return start_.units == TextUnits::Bytes ? stop_ : start_.markBytes + 2 * stop_;
}

bool HistoryLines::Next() {
    if (start_.utf32)
        ThrowUtf32Refused();
    if (stopped_)
        return false;
    if (pos_ == all_.size() || all_[pos_] == kEndOfFileMark) {
        stopped_ = true;
        stop_ = pos_;
        unreadFrom_ = pos_;
        stopAtLineStart_ = pos_ == 0 || all_[pos_ - 1] == '\n';
        if (pos_ < all_.size())
            endMarkLine_ = number_ + 1;
        return false;
    }
    ++number_;
    const std::size_t begin = pos_;
    const std::size_t lf = all_.find('\n', begin);
    const std::size_t end = lf == std::string_view::npos ? all_.size() : lf;
    pos_ = lf == std::string_view::npos ? end : end + 1;
    const std::string_view line = all_.substr(begin, end - begin);

    std::string_view scanned = line;
    std::size_t measured = line.size();
    cutOff_ = {};
    if (const std::size_t mark = line.find(kEndOfFileMark); mark != std::string_view::npos) {
        scanned = line.substr(0, mark);
        cutOff_ = line.substr(mark + 1);
        // A second 26 in the part passed over ends the reading after this line. New lines go in
        // where the first one stands, so that the rest of the line stays unread behind them.
        if (const std::size_t second = cutOff_.find(kEndOfFileMark);
            second != std::string_view::npos) {
            cutOff_ = cutOff_.substr(0, second);
            measured = mark + 1 + second;
            stopped_ = true;
            stop_ = begin + mark;
            unreadFrom_ = begin + mark + 1 + second;
            stopAtLineStart_ = false;
            endMarkLine_ = number_;
        }
    }
    scanned = scanned.substr(0, scanned.find('\0'));
    while (!scanned.empty() && scanned.back() == '\r')
        scanned.remove_suffix(1);
    if (scanned.find('\r') == std::string_view::npos) {
        text_ = scanned;
    } else {
        // The reader drops every CR, so the digits on either side of one run together.
        joined_.assign(scanned);
        joined_.erase(std::remove(joined_.begin(), joined_.end(), '\r'), joined_.end());
        text_ = joined_;
    }
    try {
        // The reader measures a line in blocks of 64 KiB: past 1 GiB the two may differ by one.
        if (std::int64_t(measured) > kMaxLineBytes)
            ThrowLineTooLong();
        count_ = ScanNumbers(text_, kDrawLineNumbers, numbers_);
    } catch (const ReadError& error) {
        throw ReadError(error.what(), {}, number_);
    }
    return true;
}

HistoryScan ScanHistory(std::string_view file, const HistoryLineVisitor& each) {
    HistoryScan scan;
    HistoryLines lines(file);
    scan.start = lines.Start();
    // Growing the list draw by draw would copy a full history's some twenty times over.
    const auto lineEnds = std::size_t(std::count(file.begin(), file.end(), '\n'));
    scan.stored.reserve(std::min(lineEnds + 1, std::size_t(kMaxDraws)));
    try {
        while (lines.Next()) {
            std::optional<AddResult> result;
            if (lines.Count() == kDrawLineNumbers) {
                // As AddComb stores a draw: only rows 1..50000, and never past 50000 draws.
                const LineNumbers& n = lines.Numbers();
                if (n[0] < 1 || n[0] > kMaxDraws)
                    result = AddResult::DrawNumberOutOfRange;
                else if (scan.stored.size() >= std::size_t(kMaxDraws))
                    result = AddResult::DrawTableFull;
                else
                    result = AddResult::Stored;
                if (*result == AddResult::Stored)
                    scan.stored.push_back(
                        {n[0], {n[1], n[2], n[3], n[4], n[5], n[6]}, lines.Number()});
                else
                    scan.notStored.push_back({lines.Number(), n[0], *result});
            }
            if (each)
                each(lines, result);
        }
    } catch (const ReadError& error) {
        scan.failure = LoadFailure{error.Line(), error.what()};
        scan.lines = error.Line();
        return scan;
    }
    scan.lines = lines.Number();
    scan.stopOffset = lines.StopOffset();
    scan.stoppedAtLineStart = lines.StoppedAtLineStart();
    scan.endMarkLine = lines.EndMarkLine();
    scan.digitsUnread = HasDigit(lines.Unread());
    return scan;
}

} // namespace kolomir
