// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/history_text.h"

#include "files/history_scan.h"
#include "files/text_encoding.h"

#include <algorithm>
#include <memory>

namespace kolomir {

namespace {

constexpr char kEndOfFileMark = 26;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string Encode(std::string_view ascii, TextUnits units) {
    if (units == TextUnits::Bytes)
        return std::string(ascii);
    std::string out;
    out.reserve(2 * ascii.size());
    for (const char c : ascii) {
        if (units == TextUnits::Utf16Le)
            out.append({c, '\0'});
        else
            out.append({'\0', c});
    }
    return out;
}

} // namespace

HistoryTextForm DescribeHistoryText(const HistoryFacts& facts, LineEnd whenNone) {
    HistoryTextForm form;
    const TextStart start = facts.scan.start;
    const bool utf8Mark = std::string_view(facts.head).starts_with(kUtf8Mark);
    switch (start.units) {
    case TextUnits::Utf16Le:
        form.encoding = TextEncoding::Utf16Le;
        break;
    case TextUnits::Utf16Be:
        form.encoding = TextEncoding::Utf16Be;
        break;
    case TextUnits::Bytes:
        if (utf8Mark)
            form.encoding = TextEncoding::Utf8;
        else if (facts.ascii)
            form.encoding = TextEncoding::Ascii;
        else
            form.encoding = facts.utf8 ? TextEncoding::Utf8 : TextEncoding::EightBit;
        break;
    }
    form.byteOrderMark = start.markBytes > 0 || utf8Mark;

    // Only the text the reader reads counts: what lies behind an end mark is not the history's.
    const LineEnds& ends = facts.scan.lineEnds;
    form.lineEndFound = ends.crLf + ends.lf > 0;
    form.mixedLineEnds = ends.crLf > 0 && ends.lf > 0;
    form.lineEnd = !form.lineEndFound ? whenNone : ends.lastCrLf ? LineEnd::CrLf : LineEnd::Lf;
    return form;
}

HistoryTextForm DescribeHistoryText(std::string_view file, LineEnd whenNone) {
    return DescribeHistoryText(HistoryFactsOf(file), whenNone);
}

std::string DrawLine(const NewDraw& draw) {
    std::string line = std::to_string(draw.draw);
    for (const std::int32_t number : draw.numbers)
        line.append(" ").append(std::to_string(number));
    return line;
}

HistoryAppend AppendDraws(const HistoryFacts& facts, std::span<const NewDraw> draws,
                          LineEnd whenNone) {
    HistoryAppend append;
    const HistoryScan& scan = facts.scan;
    if (draws.empty()) {
        append.insertion = HistoryInsertion{std::size_t(facts.size), {}};
        return append;
    }
    for (const NewDraw& draw : draws) {
        if (const auto problems = CheckDrawNumbers(draw); !problems.empty()) {
            append.refusal = problems.front();
            return append;
        }
    }
    if (scan.failure) {
        append.refusal = DrawsMessage{.id = DrawsMessageId::HistoryUnreadable,
                                      .line = scan.failure->line,
                                      .text = scan.failure->message};
        return append;
    }
    // Lines of ours would be read, but the old draws would stay one line of numbers run together.
    if (scan.crAlone) {
        append.refusal = DrawsMessage{.id = DrawsMessageId::HistoryCrAlone};
        return append;
    }
    if (scan.stored.size() + draws.size() > std::size_t(kMaxDraws)) {
        append.refusal = DrawsMessage{.id = DrawsMessageId::HistoryFull};
        return append;
    }
    const HistoryTextForm form = DescribeHistoryText(facts, whenNone);
    const TextStart start = scan.start;
    const std::size_t unit = start.units == TextUnits::Bytes ? 1 : 2;

    // The units before the stop are 0 where the text begins, which neither test below takes.
    std::size_t offset = scan.stopOffset;
    char before = scan.beforeStop[0];
    bool lineEndFirst = !scan.stoppedAtLineStart;
    // A lone 26 closing the last line, as an old editor leaves it: the new lines go in front of
    // it, so that it still closes the file, and the line it closed keeps the same text.
    if (lineEndFirst && before == kEndOfFileMark) {
        offset -= unit;
        before = scan.beforeStop[1];
    }
    // A UTF-8 byte-order mark alone is no line of text.
    if (start.units == TextUnits::Bytes && offset == kUtf8Mark.size() &&
        std::string_view(facts.head).starts_with(kUtf8Mark))
        lineEndFirst = false;

    const std::string_view lineEnd = form.lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
    std::string text;
    if (lineEndFirst) {
        // A CR already there becomes part of the line end.
        text.append(before == '\r' ? "\n" : lineEnd);
    }
    for (const NewDraw& draw : draws)
        text.append(DrawLine(draw)).append(lineEnd);

    HistoryInsertion insertion{offset, Encode(text, start.units)};
    // The reader chooses between bytes and UTF-16 by the file's start, which the new lines may
    // become part of in a short file.
    if (offset < kSniffedBytes) {
        const std::string head = ApplyInsertion(facts.head, insertion);
        if (!(DetectTextStart(std::string_view(head).substr(0, kSniffedBytes)) == start)) {
            append.refusal = DrawsMessage{.id = DrawsMessageId::EncodingWouldChange};
            return append;
        }
    }
    append.insertion = std::move(insertion);
    return append;
}

HistoryAppend AppendDraws(std::string_view file, std::span<const NewDraw> draws, LineEnd whenNone) {
    return AppendDraws(HistoryFactsOf(file), draws, whenNone);
}

std::string ApplyInsertion(std::string_view file, const HistoryInsertion& insertion) {
    std::string out;
    out.reserve(file.size() + insertion.bytes.size());
    out.append(file.substr(0, insertion.offset)).append(insertion.bytes);
    out.append(file.substr(insertion.offset));
    return out;
}

void ApplyInsertion(ByteSource& source, const HistoryInsertion& insertion,
                    const std::function<void(std::string_view bytes)>& write) {
    constexpr std::size_t kBlock = std::size_t(1) << 16;
    const std::unique_ptr<char[]> buffer(new char[kBlock]);
    std::uint64_t copied = 0;
    bool inserted = false;
    const auto give = [&](std::string_view bytes) {
        const std::uint64_t end = copied + bytes.size();
        if (!inserted && insertion.offset <= end) {
            const auto before = std::size_t(insertion.offset - copied);
            if (before > 0)
                write(bytes.substr(0, before));
            write(insertion.bytes);
            inserted = true;
            bytes.remove_prefix(before);
        }
        if (!bytes.empty())
            write(bytes);
        copied = end;
    };
    for (;;) {
        // A sparse file's hole is written out as the NUL bytes it reads as.
        for (std::uint64_t hole = source.SkipHole(); hole > 0;) {
            const std::size_t zeros = std::size_t(std::min<std::uint64_t>(hole, kBlock));
            std::fill_n(buffer.get(), zeros, '\0');
            give({buffer.get(), zeros});
            hole -= zeros;
        }
        const std::size_t got = source.Read(buffer.get(), kBlock);
        if (got == 0)
            break;
        give({buffer.get(), got});
    }
    if (!inserted)
        write(insertion.bytes);
}

} // namespace kolomir
