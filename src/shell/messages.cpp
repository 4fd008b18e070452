// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/messages.h"

#include "files/read_message.h"
#include "files/write_error.h"
#include "shell/error_box_text.h"
#include "text/texts.h"

#include <new>

namespace kolomir {

namespace {

std::string WithBlankLine(std::string text, std::string_view more) {
    if (!text.empty() && !more.empty())
        text += "\n\n";
    return text.append(more);
}

} // namespace

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const ReadError& read) {
        return WithPath(ErrorBoxText(ReadErrorText(read)), read.Path(), read.Line());
    } catch (const WriteError& write) {
        return WithPath(ErrorBoxText(write.what()), write.Path(), 0);
    } catch (const std::bad_alloc&) {
        // "std::bad_alloc" tells a player nothing.
        return ErrorBoxText(Tr(TextId::OutOfMemory));
    } catch (const std::exception& other) {
        return ErrorBoxText(other.what());
    }
}

std::string HistoryErrorText(const ReadError& error) {
    // The reader's message first, as on every box; the rest is for a player who has just
    // installed the program and has no history yet, or keeps it in another folder.
    std::string text = ErrorText(std::make_exception_ptr(error));
    text = WithBlankLine(std::move(text), Tr(TextId::HistoryIs));
    if (error.Problem() == ReadProblem::FileMissing)
        text.append(" ").append(Tr(TextId::HistoryPutThere));
    return text;
}

std::string MissingHistoryQuestion(const ReadError& error) {
    return WithBlankLine(HistoryErrorText(error), Tr(TextId::HistoryCreateAsk));
}

std::string SkippedLinesText(const SkippedLines& skipped, std::string_view fileName) {
    return skipped.Message(fileName);
}

std::string BetListWarning(const BetListRead& read, std::int32_t betCount,
                           std::string_view fileName) {
    std::string text;
    if (read.controlBytes > 0)
        text = Tr(TextId::ListNotText, {fileName, std::to_string(betCount)});
    else if (read.lines == 0)
        text = Tr(TextId::ListEmpty, {fileName});
    else if (betCount == 0)
        text = Tr(TextId::ListWithoutBets, {fileName, std::to_string(read.lines)});
    return WithBlankLine(std::move(text), SkippedLinesText(read.skipped, fileName));
}

} // namespace kolomir
