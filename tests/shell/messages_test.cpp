// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes' texts in both languages, from what the readers report.
#include "shell/messages.h"

#include "files/read_error.h"
#include "text/texts.h"

#include "support/in_language.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

namespace kolomir {
namespace {

using test::InLanguage;

// Pins the exact wording of SkippedLinesText, BetListWarning, ErrorText and HistoryErrorText by
// handing them results and errors built in memory, so no list or history is read. Whole strings
// are compared, and a changed word, line break or quotation mark fails the case. Skipped builds
// the skipped-line records for the first two. The current language is state shared by the whole
// program, so a test sets it through an InLanguage object kept in the narrowest scope that needs
// it.
SkippedLines Skipped(AddResult why, int count, int first = 1) {
    SkippedLines skipped;
    for (int i = 0; i < count; ++i)
        skipped.Add(why, first + i);
    return skipped;
}

TEST(SkippedLinesText, WordsEachReasonAndCountInTheLanguage) {
    // Two reasons in one record: the expected text counts both lines in its heading, then gives
    // each reason a line of its own.
    SkippedLines two = Skipped(AddResult::SizeBelowFive, 1, 4);
    two.Add(AddResult::BetTableFull, 100003);
    struct Case {
        Language language;
        SkippedLines skipped;
        std::string expected;
    };
    // Five line numbers are written out and the rest only counted, so 8 lines end in "and 3 more"
    // and 21 in 16 more. The Russian counts cover the plural forms: 21 is worded like 1, 3 has a
    // form of its own, and 11 takes the form for many although it ends in 1.
    const Case cases[] = {
        {Language::English, {}, ""},
        {Language::English, Skipped(AddResult::SizeBelowFive, 1, 7),
         "1 line of \"b.txt\" could not be stored and was skipped:\n"
         "no number other than 0 from the fifth number on: line 7"},
        {Language::English, Skipped(AddResult::DrawNumberOutOfRange, 8),
         "8 lines of \"b.txt\" could not be stored and were skipped:\n"
         "the draw number is outside 1..50000: lines 1, 2, 3, 4, 5 and 3 more"},
        {Language::English, two,
         "2 lines of \"b.txt\" could not be stored and were skipped:\n"
         "no number other than 0 from the fifth number on: line 4\n"
         "the list already holds the most bets it can, 100001: line 100003"},
        {Language::Russian, Skipped(AddResult::SizeBelowFive, 1, 7),
         "1 строку файла «b.txt» не удалось сохранить, она пропущена:\n"
         "начиная с пятого числа, нет ни одного, кроме 0: строка 7"},
        {Language::Russian, Skipped(AddResult::DrawTableFull, 3),
         "3 строки файла «b.txt» не удалось сохранить, они пропущены:\n"
         "в истории уже столько тиражей, сколько она вмещает, 50000: строки 1, 2, 3"},
        {Language::Russian, Skipped(AddResult::DrawNumberOutOfRange, 21),
         "21 строку файла «b.txt» не удалось сохранить, она пропущена:\n"
         "номер тиража вне 1..50000: строки 1, 2, 3, 4, 5 и ещё 16"},
        {Language::Russian, Skipped(AddResult::BetTableFull, 11),
         "11 строк файла «b.txt» не удалось сохранить, они пропущены:\n"
         "в списке уже столько ставок, сколько он вмещает, 100001: строки 1, 2, 3, 4, 5 и ещё 6"},
    };
    for (const Case& c : cases) {
        // Made inside the loop, so that one case's language does not reach into the next.
        const InLanguage language(c.language);
        EXPECT_EQ(SkippedLinesText(c.skipped, "b.txt"), c.expected);
    }
}

TEST(BetListWarning, SaysSoWhenAListMayBeTheWrongFile) {
    struct Case {
        const char* name;
        // The cases with 5 and with 1 expect the same sentence: the number of control bytes is not
        // shown.
        std::uint64_t controlBytes;
        std::int64_t lines;
        // Kept apart from the read's fields because BetListWarning takes the number of bets as an
        // argument of its own.
        std::int32_t bets;
        SkippedLines skipped;
        std::string expected;
    };
    // The cases fix which warning wins. Control bytes come before an empty list, no lines at all
    // means an empty file, and lines without a bet give the "holds no bet" text. Skipped lines do
    // not replace a warning: their text follows it after a blank line.
    const Case cases[] = {
        {"a list", 0, 3, 3, {}, ""},
        {"an empty file", 0, 0, 0, {}, "\"b.txt\" is empty: the list holds no bet."},
        {"no bet",
         0,
         2,
         0,
         {},
         "\"b.txt\" holds no bet: none of its lines (2 in all) was read as one. A bet is a line "
         "of 6 to 19 numbers."},
        {"not text",
         5,
         40,
         3,
         {},
         "\"b.txt\" does not look like a text file: it holds NUL or other control bytes. Lines "
         "read as bets: 3."},
        // What the control bytes say covers an empty list too.
        {"not text, no bet",
         1,
         1,
         0,
         {},
         "\"b.txt\" does not look like a text file: it holds NUL or other control bytes. Lines "
         "read as bets: 0."},
        {"no bet, lines skipped", 0, 1, 0, Skipped(AddResult::SizeBelowFive, 1),
         "\"b.txt\" holds no bet: none of its lines (1 in all) was read as one. A bet is a line "
         "of 6 to 19 numbers.\n\n1 line of \"b.txt\" could not be stored and was skipped:\n"
         "no number other than 0 from the fifth number on: line 1"},
    };
    // No language is set for these cases, so they rely on English being current when the test
    // starts.
    for (const Case& c : cases) {
        BetListRead read;
        read.controlBytes = c.controlBytes;
        read.lines = c.lines;
        read.skipped = c.skipped;
        EXPECT_EQ(BetListWarning(read, c.bets, "b.txt"), c.expected) << c.name;
    }
    const InLanguage russian(Language::Russian);
    // Left at its defaults, a BetListRead describes an empty file: no lines, no control bytes,
    // nothing skipped.
    BetListRead empty;
    EXPECT_EQ(BetListWarning(empty, 0, "b.txt"),
              "Файл «b.txt» пуст: в списке нет ни одной ставки.");
}

TEST(ErrorText, TheProgramsMessagesInTheLanguageTheFormatsInTheirOwnWords) {
    // The errors are given the bare name "b.txt", but the text shows the full path, so the
    // expected one is built from the working directory.
    const std::string path = (std::filesystem::current_path() / "b.txt").string();
    struct Case {
        Language language;
        // An exception_ptr lets one table hold ReadError, bad_alloc and runtime_error, each with
        // its own type intact.
        std::exception_ptr error;
        std::string expected;
    };
    const Case cases[] = {
        {Language::English, std::make_exception_ptr(ReadError("File not found", "b.txt")),
         "File not found.\n" + path},
        {Language::Russian, std::make_exception_ptr(ReadError("File not found", "b.txt")),
         "File not found.\n" + path},
        {Language::Russian,
         std::make_exception_ptr(
             ReadError("'99999999999' is not a valid integer value", "b.txt", 2)),
         "'99999999999' is not a valid integer value.\n" + path + ", строка 2"},
        {Language::English,
         std::make_exception_ptr(ReadError("Line longer than 1 GiB; this is not a text file",
                                           "b.txt", 3, ReadProblem::LineTooLong)),
         "Line longer than 1 GiB; this is not a text file.\n" + path + ", line 3"},
        {Language::Russian,
         std::make_exception_ptr(ReadError("Line longer than 1 GiB; this is not a text file",
                                           "b.txt", 3, ReadProblem::LineTooLong)),
         "Строка длиннее 1 ГиБ: это не текстовый файл.\n" + path + ", строка 3"},
        {Language::Russian,
         std::make_exception_ptr(ReadError("Not a file but a pipe, a device or a socket", "b.txt",
                                           0, ReadProblem::NotAFile)),
         "Это не файл, а канал, устройство или сокет.\n" + path},
        {Language::Russian, std::make_exception_ptr(std::bad_alloc()), "Не хватает памяти."},
        {Language::English, std::make_exception_ptr(std::runtime_error("I/O error 5")),
         "I/O error 5."},
    };
    for (const Case& c : cases) {
        const InLanguage language(c.language);
        EXPECT_EQ(ErrorText(c.error), c.expected);
    }
}

TEST(HistoryErrorText, NamesTheHistoryAndForAMissingOneSaysWhatToDo) {
    const std::string path = (std::filesystem::current_path() / "6x45.txt").string();
    // FileMissing is what brings the advice to put a copy in place; the denied error below has no
    // such mark and gets only the sentence saying what the file is.
    const ReadError missing("File not found", "6x45.txt", 0, ReadProblem::FileMissing);
    const ReadError denied("File access denied", "6x45.txt");
    EXPECT_EQ(HistoryErrorText(missing),
              "File not found.\n" + path +
                  "\n\nThis is the draw history, which Kolomir reads when it starts. Put your copy "
                  "of the history there and start Kolomir again. It holds one draw a line: the "
                  "draw number, then the six numbers drawn, as in \"1 45 30 23 11 33 24\".");
    EXPECT_EQ(HistoryErrorText(denied),
              "File access denied.\n" + path +
                  "\n\nThis is the draw history, which Kolomir reads when it starts.");
    const InLanguage russian(Language::Russian);
    // The first line stays English because it is the error's own message, while the paragraph
    // about the history follows the language.
    EXPECT_EQ(HistoryErrorText(missing),
              "File not found.\n" + path +
                  "\n\nЭто история тиражей: Kolomir читает её при запуске. Положите туда свой "
                  "файл истории и запустите Kolomir снова. В нём по тиражу в строке: номер "
                  "тиража, затем шесть выпавших чисел, например «1 45 30 23 11 33 24».");
}

} // namespace
} // namespace kolomir
