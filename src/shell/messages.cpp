// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/messages.h"

#include "files/line_reader.h"
#include "files/write_error.h"
#include "model/model.h"
#include "shell/error_box_text.h"
#include "text/texts.h"

#include <new>

namespace kolomir {

namespace {

std::string Reason(AddResult why) {
    switch (why) {
    case AddResult::DrawNumberOutOfRange:
        return Tr(TextId::DrawNumberOutOfRange, {std::to_string(kMaxDraws)});
    case AddResult::DrawTableFull:
        return Tr(TextId::DrawTableFull, {std::to_string(kMaxDraws)});
    case AddResult::BetTableFull:
        return Tr(TextId::BetTableFull, {std::to_string(kBetSlots)});
    case AddResult::SizeBelowFive:
        return std::string(Tr(TextId::SizeBelowFive));
    case AddResult::Stored:
        break;
    }
    return {};
}

// "line 7", "lines 3, 9, 12", "lines 1, 2, 3, 4, 5 and 95 more".
std::string LinesOf(const SkippedLines::Group& group) {
    std::string numbers;
    for (const std::int64_t line : group.firstLines)
        numbers.append(numbers.empty() ? "" : ", ").append(std::to_string(line));
    const auto unnamed = group.count - std::int64_t(group.firstLines.size());
    if (unnamed > 0)
        numbers = Tr(TextId::AndMore, {numbers, std::to_string(unnamed)});
    return Tr(group.count == 1 ? TextId::SkippedLine : TextId::SkippedLines, {numbers});
}

std::string ReadErrorMessage(const ReadError& error) {
    if (error.Problem() == ReadProblem::LineTooLong)
        return Tr(TextId::LineTooLong, {std::to_string(kMaxLineBytes >> 30)});
    if (error.Problem() == ReadProblem::Busy)
        return std::string(Tr(TextId::ReadBusy));
    if (error.Problem() == ReadProblem::NotAFile)
        return std::string(Tr(TextId::NotAFile));
    return error.what();
}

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
        return WithPath(ErrorBoxText(ReadErrorMessage(read)), read.Path(), read.Line());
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
    if (skipped.Empty())
        return {};
    const std::int64_t total = skipped.Count();
    std::string text = Fill(Plural(TextId::LinesSkipped, total), {std::to_string(total), fileName});
    for (const SkippedLines::Group& group : skipped.Groups())
        text.append("\n").append(Reason(group.why)).append(": ").append(LinesOf(group));
    return text;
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
