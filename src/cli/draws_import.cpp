// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kolomir-draws import: results lines from a file or standard input, however long, in a few
// megabytes. A first pass gathers what the lines say of each draw number, a second prints each
// line's row as it is decided from that: a file is read twice, standard input kept meanwhile in
// a scratch file. A line longer than any results line ends the import where it stands.
#include "cli/draws_actions.h"

#include "files/add_draws.h"
#include "files/history_facts.h"
#include "files/paste_draws.h"
#include "files/read_error.h"
#include "platform/file_error.h"
#include "platform/file_kind.h"
#include "platform/file_lock.h"
#include "platform/input_file.h"
#include "platform/scratch_file.h"
#include "text/texts.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace kolomir::cli {

namespace {

constexpr std::size_t kBlock = std::size_t(1) << 16;

/// What a pass read: enough to tell that a file read again is the file read first.
struct PassRead {
    std::uint64_t bytes = 0;
    std::uint64_t hash = 0xcbf29ce484222325; // FNV-1a
    bool operator==(const PassRead&) const = default;

    void Take(std::string_view block) {
        bytes += block.size();
        for (const char c : block)
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }
};

/// The lines of the source to import, understood row by row, as often as asked.
class PastedSource {
public:
    explicit PastedSource(const std::string& source) : source_(source) {
        if (source_ == "-") {
#ifdef _WIN32
            static_cast<void>(::_setmode(::_fileno(stdin), _O_BINARY));
#endif
            return;
        }
        // Reading a device or a pipe may never end, or wait for a writer for ever: the source is
        // a file, as a saved report is.
        switch (KindOfFile(source_)) {
        case FileKind::Folder:
            throw ReadError(std::string(Tr(TextId::ImportFolder)), source_);
        case FileKind::Other:
            throw ReadError(std::string(Tr(TextId::ImportNotAFile)), source_);
        case FileKind::File:
        case FileKind::Unknown:
            break;
        }
    }

    /// Gives `take` each row of the source, in the order of its lines; what was read.
    PassRead ForEachRow(const std::function<void(PasteRow&)>& take) {
        PasteTextDecoder decoder;
        PasteLineSplitter splitter(kLongestPastedLine);
        PastedLineParser parser;
        PassRead read;
        const PasteLineSplitter::Visit visit = [&](std::string_view line, std::int64_t number) {
            if (std::optional<PasteRow> row = parser.Parse(line, number))
                take(*row);
            return true;
        };
        const auto feed = [&](std::string_view text, bool last) {
            if (!splitter.Feed(text, visit) || (last && !splitter.Finish(visit)))
                throw ReadError(DrawsText({.id = DrawsMessageId::PasteLineTooLong,
                                           .value = std::int64_t(kLongestPastedLine >> 10)}),
                                source_, splitter.TooLong());
        };
        ReadBlocks([&](std::string_view block) {
            read.Take(block);
            feed(decoder.Feed(block), false);
        });
        feed(decoder.Finish(), true);
        return read;
    }

private:
    // Gives `take` the source's bytes a block at a time: standard input as it comes the first
    // time and from the scratch file after, a file from its start each time.
    void ReadBlocks(const std::function<void(std::string_view)>& take) {
        std::unique_ptr<char[]> buffer(new char[kBlock]);
        if (source_ != "-") {
            // As the readers read a file another Kolomir may be writing: not while it writes.
            const FileLock lock = LockToRead(source_);
            try {
                InputFile file(source_);
                while (const std::size_t got = file.Read(buffer.get(), kBlock))
                    take({buffer.get(), got});
                file.Close();
            } catch (const FileError& error) {
                ThrowReadError(error);
            }
            return;
        }
        if (kept_) {
            kept_->Rewind();
            while (const std::size_t got = kept_->Read(buffer.get(), kBlock))
                take({buffer.get(), got});
            return;
        }
        kept_ = std::make_unique<ScratchFile>();
        while (const std::size_t got = std::fread(buffer.get(), 1, kBlock, stdin)) {
            kept_->Write({buffer.get(), got});
            take({buffer.get(), got});
        }
        if (std::ferror(stdin))
            throw ReadError(std::string(Tr(TextId::StandardInputUnread)), "-");
    }

    std::string source_;
    std::unique_ptr<ScratchFile> kept_; // standard input as read the first time
};

/// Standard output gathered into blocks: a write per row would cost more than the row.
class Printed {
public:
    ~Printed() { Flush(); }
    void Line(std::string_view text) {
        text_.append(text).append("\n");
        if (text_.size() >= kBlock)
            Flush();
    }
    void Flush() {
        Out(text_);
        text_.clear();
    }

private:
    std::string text_;
};

} // namespace

int Import(const DrawsCommand& command) {
    PastedSource source(command.source);
    const HistoryFacts facts = ReadHistoryFacts(command.historyPath);
    const HistoryIndex history(facts.scan);

    PasteTally tally;
    const PassRead first = source.ForEachRow([&](PasteRow& row) { tally.Count(row); });

    std::size_t present = 0;
    std::size_t notAdded = 0;
    Printed printed;
    // Each line as understood: where it stands, the draw read from it, and what becomes of it.
    const PassRead second = source.ForEachRow([&](PasteRow& row) {
        tally.Decide(history, row);
        std::string line = Place(command.source, row.line) + ": ";
        if (row.draw.draw != 0 && row.status != PasteStatus::Refused)
            line += DrawLine(row.draw) + ": ";
        line += Tr(PasteStatusText(row.status));
        for (const DrawsMessage& message : PasteMessages(row))
            line += "\n    " + DrawsText(message);
        printed.Line(line);
        present += row.status == PasteStatus::Present || row.status == PasteStatus::RepeatedInPaste;
        notAdded += row.status == PasteStatus::Refused || row.status == PasteStatus::Conflict ||
                    row.status == PasteStatus::ConflictInPaste;
    });
    printed.Flush();
    if (second != first)
        throw ReadError(std::string(Tr(TextId::ImportChanged)), command.source);

    PastePreview preview;
    tally.Complete(history, preview);
    // No line of the paste could go into a history read as one line.
    if (!preview.blocked && history.CrAlone())
        preview.blocked = DrawsMessage{.id = DrawsMessageId::HistoryCrAlone};
    printed.Line(Tr(TextId::PasteSummary, {std::to_string(preview.toAdd.size()),
                                           std::to_string(present), std::to_string(notAdded)}));
    for (const DrawRange& gap : preview.gaps)
        printed.Line(
            DrawsText({.id = DrawsMessageId::CheckGap, .draw = gap.first, .other = gap.last}));
    printed.Flush();
    if (preview.blocked) {
        Complain(Tr(TextId::HistoryNotChanged, {DrawsText(*preview.blocked)}));
        return kFound;
    }
    const int status = notAdded > 0 ? kFound : kAllWell;
    if (preview.toAdd.empty())
        return status;
    if (!command.yes) {
        Out(std::string(Tr(TextId::PasteNotWritten)) + "\n");
        return status;
    }
    return std::max(status, WriteDraws(command, facts.stamp, preview.toAdd));
}

} // namespace kolomir::cli
