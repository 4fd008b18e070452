// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/history_facts.h"

#include <algorithm>

namespace kolomir {

namespace {

// The source as the scan reads it, every byte on its way counted, stamped and looked at.
class Tally final : public ByteSource {
public:
    Tally(ByteSource& source, HistoryFacts& facts) : source_(source), facts_(facts) {}

    std::size_t Read(char* into, std::size_t size) override {
        const std::size_t got = source_.Read(into, size);
        Note({into, got});
        return got;
    }

    std::uint64_t SkipHole() override {
        const std::uint64_t hole = source_.SkipHole();
        if (hole > 0) {
            stamper_.AddZeros(hole);
            facts_.head.append(
                std::size_t(std::min<std::uint64_t>(hole, kSniffedBytes - facts_.head.size())),
                '\0');
            // A NUL cannot go on a character begun before it.
            facts_.utf8 = facts_.utf8 && more_ == 0;
        }
        return hole;
    }

    void Finish() {
        facts_.utf8 = facts_.utf8 && more_ == 0;
        facts_.stamp = stamper_.Stamp();
        facts_.size = facts_.stamp.size;
    }

private:
    void Note(std::string_view bytes) {
        stamper_.Add(bytes);
        facts_.head.append(bytes.substr(0, kSniffedBytes - facts_.head.size()));
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            facts_.ascii = facts_.ascii && byte < 0x80;
            if (facts_.utf8)
                FollowUtf8(byte);
        }
    }

    // UTF-8 as a lead byte and the continuation bytes it promises, which may come in the next
    // block.
    void FollowUtf8(unsigned byte) {
        if (more_ > 0) {
            facts_.utf8 = (byte & 0xC0) == 0x80;
            --more_;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            more_ = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            more_ = 2;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            more_ = 3;
        } else {
            facts_.utf8 = byte < 0x80;
        }
    }

    ByteSource& source_;
    HistoryFacts& facts_;
    ContentStamper stamper_;
    int more_ = 0; // continuation bytes still due
};

} // namespace

HistoryFacts ReadHistoryFacts(ByteSource& source, const HistoryLineVisitor& each) {
    HistoryFacts facts;
    Tally tally(source, facts);
    facts.scan = ScanHistory(tally, each);
    tally.Finish();
    return facts;
}

HistoryFacts ReadHistoryFacts(const std::string& path, HistoryLock lock) {
    HistoryFile file(path, lock);
    HistoryFacts facts = ReadHistoryFacts(file);
    file.Close();
    return facts;
}

HistoryFacts HistoryFactsOf(std::string_view file) {
    MemorySource source(file);
    return ReadHistoryFacts(source);
}

} // namespace kolomir
