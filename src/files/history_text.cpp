// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/history_text.h"

#include "files/history_scan.h"
#include "files/text_encoding.h"

#include <algorithm>

namespace kolomir {

namespace {

constexpr char kEndOfFileMark = 26;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned lead = *p++;
        int more = 0;
        if (lead < 0x80)
            continue;
        if (lead >= 0xC2 && lead <= 0xDF)
            more = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            more = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            more = 3;
        else
            return false;
        for (; more > 0; --more)
            if (p == end || (*p++ & 0xC0) != 0x80)
                return false;
    }
    return true;
}

// The unit of the text at `offset` in the file's bytes (a byte, or a UTF-16 unit); 0 past the
// text.
unsigned UnitAt(std::string_view file, TextStart start, std::size_t offset) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    if (start.units == TextUnits::Bytes)
        return offset < file.size() ? bytes[offset] : 0;
    if (offset + 1 >= file.size())
        return 0;
    const unsigned first = bytes[offset], second = bytes[offset + 1];
    return start.units == TextUnits::Utf16Le ? first | second << 8 : first << 8 | second;
}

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

HistoryTextForm Describe(std::string_view file, const HistoryScan& scan, LineEnd whenNone) {
    HistoryTextForm form;
    const TextStart start = scan.start;
    const std::size_t unit = start.units == TextUnits::Bytes ? 1 : 2;
    switch (start.units) {
    case TextUnits::Utf16Le:
        form.encoding = TextEncoding::Utf16Le;
        break;
    case TextUnits::Utf16Be:
        form.encoding = TextEncoding::Utf16Be;
        break;
    case TextUnits::Bytes:
        if (file.starts_with(kUtf8Mark))
            form.encoding = TextEncoding::Utf8;
        else if (std::all_of(file.begin(), file.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            form.encoding = TextEncoding::Ascii;
        else
            form.encoding = IsUtf8(file) ? TextEncoding::Utf8 : TextEncoding::EightBit;
        break;
    }
    form.byteOrderMark = start.markBytes > 0 || file.starts_with(kUtf8Mark);

    // Only the text the reader reads counts: what lies behind an end mark is not the history's.
    const std::size_t end = scan.failure ? file.size() : scan.stopOffset;
    std::size_t crLf = 0;
    std::size_t lf = 0;
    bool lastWasCrLf = false;
    for (std::size_t at = start.markBytes; at + unit <= end; at += unit) {
        if (UnitAt(file, start, at) != '\n')
            continue;
        lastWasCrLf = at >= start.markBytes + unit && UnitAt(file, start, at - unit) == '\r';
        ++(lastWasCrLf ? crLf : lf);
    }
    form.lineEndFound = crLf + lf > 0;
    form.mixedLineEnds = crLf > 0 && lf > 0;
    form.lineEnd = !form.lineEndFound ? whenNone : lastWasCrLf ? LineEnd::CrLf : LineEnd::Lf;
    return form;
}

} // namespace

HistoryTextForm DescribeHistoryText(std::string_view file, LineEnd whenNone) {
    return Describe(file, ScanHistory(file), whenNone);
}

std::string DrawLine(const NewDraw& draw) {
    std::string line = std::to_string(draw.draw);
    for (const std::int32_t number : draw.numbers)
        line.append(" ").append(std::to_string(number));
    return line;
}

HistoryAppend AppendDraws(std::string_view file, std::span<const NewDraw> draws, LineEnd whenNone) {
    HistoryAppend append;
    if (draws.empty()) {
        append.insertion = HistoryInsertion{file.size(), {}};
        return append;
    }
    for (const NewDraw& draw : draws) {
        if (const auto problems = CheckDrawNumbers(draw); !problems.empty()) {
            append.refusal = problems.front();
            return append;
        }
    }
    const HistoryScan scan = ScanHistory(file);
    if (scan.failure) {
        append.refusal = DrawsMessage{.id = DrawsMessageId::HistoryUnreadable,
                                      .line = scan.failure->line,
                                      .text = scan.failure->message};
        return append;
    }
    if (scan.stored.size() + draws.size() > std::size_t(kMaxDraws)) {
        append.refusal = DrawsMessage{.id = DrawsMessageId::HistoryFull};
        return append;
    }
    const HistoryTextForm form = Describe(file, scan, whenNone);
    const TextStart start = scan.start;
    const std::size_t unit = start.units == TextUnits::Bytes ? 1 : 2;

    std::size_t offset = scan.stopOffset;
    bool lineEndFirst = !scan.stoppedAtLineStart;
    // A lone 26 closing the last line, as an old editor leaves it: the new lines go in front of
    // it, so that it still closes the file, and the line it closed keeps the same text.
    if (lineEndFirst && offset >= start.markBytes + unit &&
        UnitAt(file, start, offset - unit) == kEndOfFileMark)
        offset -= unit;
    // A UTF-8 byte-order mark alone is no line of text.
    if (start.units == TextUnits::Bytes && file.substr(0, offset) == kUtf8Mark)
        lineEndFirst = false;

    const std::string_view lineEnd = form.lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
    std::string text;
    if (lineEndFirst) {
        // A CR already there becomes part of the line end.
        const bool afterCr =
            offset >= start.markBytes + unit && UnitAt(file, start, offset - unit) == '\r';
        text.append(afterCr ? "\n" : lineEnd);
    }
    for (const NewDraw& draw : draws)
        text.append(DrawLine(draw)).append(lineEnd);

    HistoryInsertion insertion{offset, Encode(text, start.units)};
    // The reader chooses between bytes and UTF-16 by the file's start, which the new lines may
    // become part of in a short file.
    if (offset < kSniffedBytes) {
        const std::string head = ApplyInsertion(file.substr(0, kSniffedBytes), insertion);
        if (!(DetectTextStart(std::string_view(head).substr(0, kSniffedBytes)) == start)) {
            append.refusal = DrawsMessage{.id = DrawsMessageId::EncodingWouldChange};
            return append;
        }
    }
    append.insertion = std::move(insertion);
    return append;
}

std::string ApplyInsertion(std::string_view file, const HistoryInsertion& insertion) {
    std::string out;
    out.reserve(file.size() + insertion.bytes.size());
    out.append(file.substr(0, insertion.offset)).append(insertion.bytes);
    out.append(file.substr(insertion.offset));
    return out;
}

} // namespace kolomir
