// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A pasted text as lines, and its lines against the history: once for the dialog's text in
// memory, and in two passes over a file for kolomir-draws import. Every step takes each byte a
// fixed number of times, so that a million lines cost a million times one.
#include "files/paste_draws.h"

#include "files/text_encoding.h"

#include <algorithm>
#include <cstring>

namespace kolomir {

namespace {

// Turns pasted bytes into text, the text into numbered lines, and the parsed lines into a preview
// of what would be added. PasteTextDecoder and PasteLineSplitter take their input in pieces and
// carry an unfinished rest to the next call, so both need Finish after the last piece. PasteTally
// must Count every line before it Decides the first, because a later line can contradict an
// earlier one; Complete then lists the draws to add and the gaps that would remain.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Each byte after the first carries six bits: U+20AC becomes E2 82 AC. Halves of surrogate pairs
// are not caught here, so the caller replaces them first.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
        out += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
    } else {
        out += {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)), char(0x80 | (c >> 6 & 0x3F)),
                char(0x80 | (c & 0x3F))};
    }
}

// Where the next `c` stands in `text` from `from`; text.size() for none.
std::size_t Next(std::string_view text, std::size_t from, char c) {
    if (from >= text.size()) // an empty view may have no data() for memchr
        return text.size();
    const void* found = std::memchr(text.data() + from, c, text.size() - from);
    return found ? std::size_t(static_cast<const char*>(found) - text.data()) : text.size();
}

} // namespace

// Returns nothing until kSniffedBytes have gathered, since the encoding is chosen on the start as
// a whole. The view returned may lead into out_ or into the caller's own bytes, so it is to be
// used before the next call and before those bytes go.
std::string_view PasteTextDecoder::Feed(std::string_view bytes) {
    if (decided_)
        return Decode(bytes, false);
    start_.append(bytes);
    if (start_.size() < kSniffedBytes)
        return {};
    return Decode({}, false);
}

// A text shorter than kSniffedBytes gets its encoding only here, and comes out only here.
std::string_view PasteTextDecoder::Finish() {
    return Decode({}, true);
}

std::string_view PasteTextDecoder::Decode(std::string_view bytes, bool last) {
    if (!decided_) {
        decided_ = true;
        // The start may have grown past kSniffedBytes with its last piece; cutting it keeps the
        // choice the same however the bytes were divided.
        const TextStart start = DetectTextStart(std::string_view(start_).substr(0, kSniffedBytes));
        utf16_ = start.units != TextUnits::Bytes;
        little_ = start.units == TextUnits::Utf16Le;
        std::size_t skip = start.markBytes;
        if (!utf16_ && std::string_view(start_).starts_with(kUtf8Mark))
            skip = kUtf8Mark.size();
        start_.erase(0, skip);
        if (!utf16_) {
            // The start moves to out_ so that the returned view has storage that lasts; later
            // pieces of byte text pass through uncopied.
            out_ = std::move(start_);
            start_ = std::string();
            return out_;
        }
        carry_ = std::move(start_);
        start_ = std::string();
    } else if (!utf16_) {
        return bytes;
    } else {
        carry_.append(bytes);
    }
    const auto* raw = reinterpret_cast<const unsigned char*>(carry_.data());
    const std::size_t size = carry_.size();
    const auto unitAt = [&](std::size_t i) -> char32_t {
        return little_ ? char32_t(raw[i] | raw[i + 1] << 8) : char32_t(raw[i] << 8 | raw[i + 1]);
    };
    out_.clear();
    // Enough for any text: a unit of two bytes gives at most three, and a pair of four bytes gives
    // four.
    out_.reserve(size / 2 * 3);
    // After the loop i is the first byte not used: an odd byte or a first half still waiting,
    // which stays in carry_ unless this is the last call.
    std::size_t i = 0;
    for (; i + 1 < size; i += 2) {
        char32_t c = unitAt(i);
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 3 < size) {
                const char32_t low = unitAt(i + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step of i
                    // passes over the second half.
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                }
            } else if (!last) {
                break; // its other half may come with the next piece
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF)
            c = 0xFFFD; // half a pair
        AppendUtf8(out_, c);
    }
    // An odd byte at the very end is no character.
    carry_.erase(0, last ? size : i);
    return out_;
}

std::string PasteTextFromBytes(std::string_view bytes) {
    PasteTextDecoder decoder;
    // Copied at once, because Finish may write over the buffer that Feed's view leads into.
    std::string text(decoder.Feed(bytes));
    text.append(decoder.Finish());
    return text;
}

// False has two causes: visit asked to stop, or a line grew past longest_. Only the second sets
// tooLong_, and it makes every later call return false.
bool PasteLineSplitter::Feed(std::string_view text, const Visit& visit) {
    if (tooLong_ != 0)
        return false;
    std::size_t pos = 0;
    // The CR that closed the last piece has already ended its line, so an LF in front here is the
    // rest of that line end and not an empty line. An empty piece leaves the question open.
    if (afterCr_ && !text.empty()) {
        afterCr_ = false;
        if (text.front() == '\n')
            pos = 1;
    }
    // The next LF is looked for once, not again from every CR before it: in a text of CR line
    // ends with an LF at its end, looking again would scan the rest of the text at every line.
    std::size_t lf = Next(text, pos, '\n');
    while (pos < text.size()) {
        if (lf < pos)
            lf = Next(text, pos, '\n');
        // Searching only up to the LF makes end the nearest of CR, LF and the end of the text, and
        // keeps the search from running through later lines each time.
        const std::size_t end = Next(text.substr(0, lf), pos, '\r');
        const std::string_view part = text.substr(pos, end - pos);
        // Tested before appending, so held_ never exceeds longest_ however many pieces a line
        // spans. number_ counts finished lines, hence the + 1.
        if (held_.size() + part.size() > longest_) {
            tooLong_ = number_ + 1;
            held_ = std::string();
            return false;
        }
        if (end == text.size()) {
            held_.append(part); // the line goes on in the next piece
            return true;
        }
        ++number_;
        bool goOn = true;
        if (held_.empty()) {
            // A line that lies whole in this piece is given as a view of it, without a copy; it
            // holds only while visit runs.
            goOn = visit(part, number_);
        } else {
            held_.append(part);
            goOn = visit(held_, number_);
            held_.clear();
        }
        if (text[end] == '\r' && end + 1 == text.size())
            afterCr_ = true;
        // In "a\r\nb" the line ends at 1 and the next begins at 3. At the last byte compare sees
        // one character, which is no match, and afterCr_ takes over.
        pos = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        if (!goOn)
            return false;
    }
    return true;
}

// Gives the last line when no line end closes it. A text that ends in a line end has nothing held,
// so no empty line is added.
bool PasteLineSplitter::Finish(const Visit& visit) {
    if (tooLong_ != 0 || held_.empty())
        return tooLong_ == 0;
    ++number_;
    const bool goOn = visit(held_, number_);
    held_.clear();
    return goOn;
}

// The place of otherLine tells which text it counts in: a line of the history goes into .line, a
// line of the paste into .other. A New row has no message.
std::vector<DrawsMessage> PasteMessages(const PasteRow& row) {
    using Id = DrawsMessageId;
    const std::int32_t draw = row.draw.draw;
    switch (row.status) {
    case PasteStatus::Ignored:
        return {{.id = Id::PasteNoNumbers}};
    case PasteStatus::Refused:
        return row.refusal;
    case PasteStatus::New:
        break;
    case PasteStatus::Present:
        return {{.id = Id::DrawPresent, .line = row.otherLine, .draw = draw}};
    case PasteStatus::Conflict:
        return {{.id = Id::DrawConflicts,
                 .line = row.otherLine,
                 .draw = draw,
                 .numbers = row.otherNumbers}};
    case PasteStatus::RepeatedInPaste:
        return {{.id = Id::PasteRepeated, .draw = draw, .other = row.otherLine}};
    case PasteStatus::ConflictInPaste:
        return {{.id = Id::PasteConflicts,
                 .draw = draw,
                 .other = row.otherLine,
                 .numbers = row.otherNumbers}};
    }
    return {};
}

// The rows carry the parser's status alone; they are compared neither with a history nor with each
// other.
std::vector<PasteRow> ParsePastedLines(std::string_view text) {
    std::vector<PasteRow> rows;
    rows.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    PastedLineParser parser;
    PasteLineSplitter splitter;
    const PasteLineSplitter::Visit visit = [&](std::string_view line, std::int64_t number) {
        if (std::optional<PasteRow> row = parser.Parse(line, number))
            rows.push_back(std::move(*row));
        return true;
    };
    splitter.Feed(text, visit);
    splitter.Finish(visit);
    return rows;
}

// A slot holds the place in draws_ plus one, with 0 for a draw not seen: if 1239 is counted first,
// slots_[1239] is 1 and its entry is draws_[0]. The range is tested before the slot is read.
const PasteTally::Draw* PasteTally::Find(std::int32_t draw) const {
    if (draw < 1 || draw > kMaxDraws || slots_.empty() || slots_[std::size_t(draw)] == 0)
        return nullptr;
    return &draws_[std::size_t(slots_[std::size_t(draw)] - 1)];
}

void PasteTally::Count(const PasteRow& row) {
    // Only a draw of the game comes back New, so its number is a place in the slots.
    if (row.status != PasteStatus::New)
        return;
    // One place more than kMaxDraws lets the draw number itself be the index; place 0 stays
    // unused.
    if (slots_.empty())
        slots_.assign(std::size_t(kMaxDraws) + 1, 0);
    std::int32_t& slot = slots_[std::size_t(row.draw.draw)];
    if (slot == 0) {
        draws_.push_back({row.line, row.draw.numbers, 0, {}});
        slot = std::int32_t(draws_.size());
        return;
    }
    Draw& draw = draws_[std::size_t(slot - 1)];
    if (draw.otherLine == 0 && !SameNumbers(draw.first, row.draw.numbers)) {
        draw.otherLine = row.line;
        draw.other = row.draw.numbers;
    }
}

// The history is asked before the paste, so a draw it holds becomes Present or Conflict whatever
// the other pasted lines say.
void PasteTally::Decide(const HistoryIndex& history, PasteRow& row) const {
    if (row.status != PasteStatus::New)
        return;
    const std::int32_t number = row.draw.draw;
    if (const HistoryIndex::Entry* held = history.Find(number)) {
        const bool same = SameNumbers(held->numbers, row.draw.numbers);
        row.status = same ? PasteStatus::Present : PasteStatus::Conflict;
        row.otherLine = held->line;
        row.otherNumbers = same ? DrawRow{} : held->numbers;
        return;
    }
    const Draw* draw = Find(number);
    if (draw == nullptr)
        return;
    if (draw->otherLine == 0) {
        // All lines of this draw agree: the first stays New, and the others point back to it.
        if (row.line != draw->firstLine) {
            row.status = PasteStatus::RepeatedInPaste;
            row.otherLine = draw->firstLine;
        }
        return;
    }
    // Which numbers are right is the player's to say: each line names one that differs.
    const bool likeFirst = SameNumbers(row.draw.numbers, draw->first);
    row.status = PasteStatus::ConflictInPaste;
    row.otherLine = likeFirst ? draw->otherLine : draw->firstLine;
    row.otherNumbers = likeFirst ? draw->other : draw->first;
}

void PasteTally::Complete(const HistoryIndex& history, PastePreview& preview) const {
    using Id = DrawsMessageId;
    preview.toAdd.clear();
    // Walking the numbers instead of the lines gives toAdd in rising order, which the merge below
    // needs. Draws contradicted in the paste or already held, even with other numbers, are left
    // out.
    for (std::int32_t number = 1; !slots_.empty() && number <= kMaxDraws; ++number) {
        const Draw* draw = Find(number);
        if (draw != nullptr && draw->otherLine == 0 && history.Find(number) == nullptr)
            preview.toAdd.push_back({number, draw->first});
    }
    // Both lists rise already: merged, not sorted.
    std::vector<std::int32_t> draws;
    draws.reserve(history.Entries().size() + preview.toAdd.size());
    auto added = preview.toAdd.begin();
    // History 1, 2, 5 with 3 and 7 added gives 1, 2, 3, 5, 7 and the gaps 4..4 and 6..6. The lists
    // share no number, since toAdd leaves out what is held.
    for (const HistoryIndex::Entry& entry : history.Entries()) {
        for (; added != preview.toAdd.end() && added->draw < entry.draw; ++added)
            draws.push_back(added->draw);
        draws.push_back(entry.draw);
    }
    for (; added != preview.toAdd.end(); ++added)
        draws.push_back(added->draw);
    preview.gaps = MissingDraws(draws);

    // Cleared first, so that a preview filled before keeps no old ground. An unreadable history
    // outranks a full one; with 49990 draws held, 10 more still fit and 11 do not.
    preview.blocked.reset();
    if (const auto& failure = history.Failure())
        preview.blocked = DrawsMessage{
            .id = Id::HistoryUnreadable, .line = failure->line, .text = failure->message};
    else if (std::size_t(history.DrawCount()) + preview.toAdd.size() > std::size_t(kMaxDraws))
        preview.blocked = DrawsMessage{.id = Id::HistoryFull};
}

// On a stop or a line too long the preview comes back unfinished: rows not yet decided keep the
// parser's status, and toAdd, gaps and blocked are as constructed.
PastePreview PreviewPaste(const HistoryIndex& history, std::string_view text,
                          const std::atomic<bool>* stop) {
    PastePreview preview;
    preview.rows.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    PasteTally tally;
    PastedLineParser parser;
    PasteLineSplitter splitter;
    // A stop is looked for every few thousand lines: often enough to end at once, seldom
    // enough to cost nothing.
    constexpr std::size_t kLinesBetweenLooks = 4096;
    const PasteLineSplitter::Visit visit = [&](std::string_view line, std::int64_t number) {
        if (std::optional<PasteRow> row = parser.Parse(line, number)) {
            // Counted before the move below takes the row's contents away.
            tally.Count(*row);
            preview.rows.push_back(std::move(*row));
        }
        // This runs for lines without a row too, so a long text of nothing but such lines can
        // still be stopped.
        return stop == nullptr || number % std::int64_t(kLinesBetweenLooks) != 0 ||
               !stop->load(std::memory_order_relaxed);
    };
    if (!splitter.Feed(text, visit) || !splitter.Finish(visit))
        return preview;
    for (std::size_t i = 0; i < preview.rows.size(); ++i) {
        if (stop != nullptr && i % kLinesBetweenLooks == 0 && stop->load(std::memory_order_relaxed))
            return preview;
        tally.Decide(history, preview.rows[i]);
    }
    tally.Complete(history, preview);
    return preview;
}

} // namespace kolomir
