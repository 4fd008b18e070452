// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The models of Add draw... and Paste draws...: what the dialogs show for what the player types.
#include "shell/draw_dialogs.h"

#include "files/history_scan.h"
#include "support/in_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kolomir {
namespace {

// Goes from a history's text to the index the models work on, without a file: each line is a
// draw's number followed by its six numbers.
HistoryIndex IndexOf(std::string_view history) {
    return HistoryIndex(ScanHistory(history));
}

// Draws 1, 2, 4: a gap at 3.
const std::string kWithGap = "1 3 11 25 29 38 40\n2 1 2 11 25 38 45\n4 5 6 7 8 9 10\n";

TEST(AddDrawModel, ProposesTheDrawAfterTheLatest) {
    // An empty history begins at draw 1.
    EXPECT_EQ(AddDrawModel(IndexOf("")).DrawNumberText(), "1");
    // The gap at 3 is not offered: the proposal is one past the highest number, 4 + 1.
    EXPECT_EQ(AddDrawModel(IndexOf(kWithGap)).DrawNumberText(), "5");
    // A remark line and a line passed over are no draws.
    EXPECT_EQ(AddDrawModel(IndexOf("Тиражи\n1 1 2 3 4 5 6\n2 1 2\n")).DrawNumberText(), "2");
}

// Walks through the states a set of entries can be in, with the message for each. The rows also
// fix which finding comes first: a box that holds no number is told even while others are empty,
// and a draw number is compared with the history only once the six numbers are in order.
TEST(AddDrawModel, ChecksTheEntriesAsTheyStand) {
    using State = AddDrawCheck::State;
    // One set of entries and what the dialog must answer; the name only labels a failure.
    struct Case {
        const char* name;
        std::string draw;
        std::vector<std::string> numbers; ///< the six boxes
        State state;
        std::string message;
    };
    const Case cases[] = {
        {"nothing typed yet",
         "5",
         {"", "", "", "", "", ""},
         State::Incomplete,
         "Type the six numbers drawn: six different numbers from 1 to 45."},
        {"one box left",
         "5",
         {"1", "2", "3", "4", "5", ""},
         State::Incomplete,
         "Type the six numbers drawn: six different numbers from 1 to 45."},
        {"the draw number cleared",
         " ",
         {"1", "2", "3", "4", "5", "6"},
         State::Incomplete,
         "Type the six numbers drawn: six different numbers from 1 to 45."},
        // A wrong box is told at once, before the ones still empty.
        {"not a number", "5", {"1", "x2", "", "", "", ""}, State::Wrong, "\"x2\" is not a number"},
        {"a negative number",
         "5",
         {"1", "2", "3", "-4", "5", "6"},
         State::Wrong,
         "\"-4\" is not a number"},
        {"too many digits",
         "5",
         {"1", "2", "3", "4", "5", "1234567890"},
         State::Wrong,
         "\"1234567890\" is not a number"},
        {"outside 1..45",
         "5",
         {"1", "2", "3", "4", "46", "0"},
         State::Wrong,
         "The number 46 is outside 1..45. The number 0 is outside 1..45."},
        {"twice",
         "5",
         {"7", "2", "3", "7", "5", "6"},
         State::Wrong,
         "The number 7 is given twice."},
        {"the next draw, blanks around",
         " 5 ",
         {"45", "2", " 30", "4", "5", "06"},
         State::Ready,
         "To be added: 5 45 2 30 4 5 6"},
        {"held with the same numbers",
         "2",
         {"45", "38", "25", "11", "2", "1"},
         State::Held,
         "Draw 2 is already in the history with the same numbers (line 2): nothing to add."},
        {"held with other numbers",
         "2",
         {"1", "2", "3", "4", "5", "6"},
         State::Ask,
         "Draw 2 is already in the history with other numbers: 1 2 11 25 38 45 (line 2)."},
        {"fills the gap",
         "3",
         {"1", "2", "3", "4", "5", "6"},
         State::Ask,
         "Draw 3 is missing from the history, which goes up to draw 4."},
        {"leaves a gap",
         "7",
         {"1", "2", "3", "4", "5", "6"},
         State::Ask,
         "Draw 7 is not the next one, 5: draws 5 to 6 would then be missing."},
    };
    for (const Case& c : cases) {
        // A new model for each case, so that no box keeps what an earlier case typed.
        AddDrawModel model(IndexOf(kWithGap));
        model.SetDrawNumberText(c.draw);
        for (std::size_t i = 0; i < 6; ++i)
            model.SetNumberText(i, c.numbers[i]);
        const AddDrawCheck check = model.Check();
        EXPECT_EQ(check.state, c.state) << c.name;
        EXPECT_EQ(check.message, c.message) << c.name;
        // Only a draw that is ready or needs a question can be confirmed. One already held cannot,
        // though nothing is wrong with its entries.
        EXPECT_EQ(check.CanConfirm(), c.state == State::Ask || c.state == State::Ready) << c.name;
        // A draw once every box holds a number, even one the game does not have.
        const bool numbers = c.state != State::Incomplete && !c.message.ends_with("not a number");
        // Having a draw and being allowed to add it are separate: 46 and 0, or a 7 given twice,
        // still make a draw, while "x2" or an empty box makes none. A caller must therefore ask
        // CanConfirm and not rely on Draw alone.
        EXPECT_EQ(model.Draw().has_value(), numbers) << c.name;
    }
}

// The question is the check's message, a blank line and the request to confirm.
TEST(AddDrawModel, TheQuestionSaysWhyAndTheDrawKeepsTheOrderTyped) {
    AddDrawModel model(IndexOf(kWithGap));
    model.SetDrawNumberText("7");
    const char* typed[] = {"40", "2", "33", "4", "5", "6"};
    for (std::size_t i = 0; i < 6; ++i)
        model.SetNumberText(i, typed[i]);
    EXPECT_EQ(model.Question(), "Draw 7 is not the next one, 5: draws 5 to 6 would then be "
                                "missing.\n\nAdd it all the same?");
    // The 40 stays first: the numbers are not sorted on the way to the history.
    EXPECT_EQ(model.Draw(), (NewDraw{7, {40, 2, 33, 4, 5, 6}}));
}

TEST(AddDrawModel, AHistoryThatCannotTakeADrawRefusesIt) {
    // The reader stops at line 2: a draw added at the end would never be read.
    AddDrawModel model(IndexOf("1 1 2 3 4 5 6\n2 1 2 3 4 5 99999999999\n"));
    // The entries themselves are well formed, 1 to 6 for the draw after the one that was read, so
    // the refusal can only come from the history.
    model.SetDrawNumberText("2");
    for (std::size_t i = 0; i < 6; ++i)
        model.SetNumberText(i, std::to_string(i + 1));
    // The state is Wrong and not Ask, so the player is given no way to add the draw all the same.
    EXPECT_EQ(model.Check().state, AddDrawCheck::State::Wrong);
    EXPECT_FALSE(model.Check().CanConfirm());
}

TEST(AddDrawModel, SpeaksRussian) {
    // Kept as a named object for the length of the test, since the other tests in this file expect
    // English.
    const test::InLanguage russian(Language::Russian);
    AddDrawModel model(IndexOf(kWithGap));
    EXPECT_EQ(model.Check().message,
              "Введите шесть выпавших чисел: шесть разных чисел от 1 до 45.");
}

// A results page copied: a heading, the next draws, one held, one in conflict, one refused.
const std::string kPasted = "Тираж\tДата\tЧисла\n"
                            "6\t14.12.2026\t1 2 3 4 5 6\n"
                            "5\t2026-12-10\t7 8 9 10 11 12\n"
                            "\n"
                            "2\t01/12/2026\t45 38 25 11 2 1\n"
                            "1\t28.11.2026\t1 2 3 4 5 7\n"
                            "3\t30.11.2026\t1 2 3\n";

// Follows one pasted text from the lines to the rows, the draws to add and the summary.
TEST(PasteDrawsModel, ShowsEachLineAsUnderstood) {
    PasteDrawsModel model(IndexOf(kWithGap));
    EXPECT_EQ(model.RowCount(), 0u);
    EXPECT_FALSE(model.CanConfirm());
    model.SetText(kPasted);
    ASSERT_EQ(model.RowCount(), 6u);
    // The result is compared by its beginning only, as some results go on to give details.
    struct Row {
        std::string line, draw, numbers, resultStart;
        bool choosable;
    };
    // The dates between the draw's number and the six numbers are left out of both, whether
    // written with points, dashes or slashes. A line that is passed over or not understood leaves
    // its draw and numbers cells empty.
    const Row rows[] = {
        {"1", "", "", "passed over", false},
        {"2", "6", "1 2 3 4 5 6", "new", true},
        {"3", "5", "7 8 9 10 11 12", "new", true},
        {"5", "2", "45 38 25 11 2 1", "already in the history: skipped", false},
        {"6", "1", "1 2 3 4 5 7", "in the history with other numbers: not added. Draw 1", false},
        {"7", "", "", "not understood: not added. ", false},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        const PasteRowCells cells = model.Cells(i);
        EXPECT_EQ(cells.line, rows[i].line) << i;
        EXPECT_EQ(cells.draw, rows[i].draw) << i;
        EXPECT_EQ(cells.numbers, rows[i].numbers) << i;
        EXPECT_TRUE(cells.result.starts_with(rows[i].resultStart)) << i << ": " << cells.result;
        EXPECT_EQ(model.Choosable(i), rows[i].choosable) << i;
        // What can be ticked is ticked from the start, so a plain paste needs no further clicks.
        EXPECT_EQ(model.Chosen(i), rows[i].choosable) << i;
    }
    // The new draws by number, whatever the order pasted.
    EXPECT_EQ(model.ToAdd(),
              (std::vector<NewDraw>{{5, {7, 8, 9, 10, 11, 12}}, {6, {1, 2, 3, 4, 5, 6}}}));
    EXPECT_TRUE(model.CanConfirm());
    // The two not added are the draw in conflict and the line not understood; the heading is in
    // none of the counts. Draw 3 is missing because its pasted line was refused: the history's 1,
    // 2 and 4 with the new 5 and 6 leave just that gap.
    EXPECT_EQ(model.Summary(), "New: 2; already in the history: 1; not added: 2. Ticked to add: "
                               "2.\nDraw 3 is missing.");
}

// Ticks are set by row, counted from 0, not by line or draw: row 1 is draw 6, row 2 is draw 5 and
// row 3 is the held draw 2.
TEST(PasteDrawsModel, OnlyTheTickedDrawsAreAddedAndTheGapsFollowThem) {
    PasteDrawsModel model(IndexOf(kWithGap));
    model.SetText(kPasted);
    model.Choose(2, false); // draw 5
    model.Choose(3, true);  // held: cannot be ticked
    EXPECT_FALSE(model.Chosen(3));
    EXPECT_EQ(model.ToAdd(), (std::vector<NewDraw>{{6, {1, 2, 3, 4, 5, 6}}}));
    // With draw 5 unticked, the history's 1, 2, 4 and the ticked 6 leave both 3 and 5 missing. The
    // count of new draws stays at 2, since it tells what was pasted and not what was chosen.
    EXPECT_EQ(model.Summary(), "New: 2; already in the history: 1; not added: 2. Ticked to add: "
                               "1.\nDraw 3 is missing.\nDraw 5 is missing.");
    // Unticking the last draw leaves nothing to add, and so nothing to confirm.
    model.Choose(1, false);
    EXPECT_TRUE(model.ToAdd().empty());
    EXPECT_FALSE(model.CanConfirm());
    // Text pasted anew ticks every new draw again.
    model.SetText(kPasted);
    EXPECT_EQ(model.ToAdd().size(), 2u);
}

TEST(PasteDrawsModel, AHistoryThatCannotTakeDrawsLetsNoneBeTicked) {
    PasteDrawsModel model(IndexOf("1 1 2 3 4 5 6\n2 1 2 3 4 5 99999999999\n"));
    // A well-formed draw that the history does not hold, so only the state of the history can keep
    // it from being ticked.
    model.SetText("3 1 2 3 4 5 6\n");
    ASSERT_EQ(model.RowCount(), 1u);
    EXPECT_FALSE(model.Choosable(0));
    EXPECT_TRUE(model.ToAdd().empty());
    EXPECT_FALSE(model.CanConfirm());
    // The reason has to begin a line of its own in the summary. Only its start is compared, and
    // the whole summary is printed if it is not found.
    EXPECT_NE(model.Summary().find("\nThe history was not changed: The history is not read past "
                                   "its line 2"),
              std::string::npos)
        << model.Summary();
}

// A number too large for a draw, or negative, is named as the player wrote it, in his language.
TEST(PasteDrawsModel, NamesTheNumbersOfARefusedLineAsWritten) {
    // Each case gives the language and the reasons expected for the two refused lines.
    const struct {
        Language language;
        std::string tooLarge;
        std::string negative;
    } cases[] = {
        {Language::English, "The number 18446744073709551616 is outside 1..45.",
         "The draw number -5 is outside 1..50000."},
        {Language::Russian, "Число 18446744073709551616 вне 1..45.",
         "Номер тиража -5 вне 1..50000."},
    };
    for (const auto& c : cases) {
        // Set before the model is made and the text is read, so that the whole of the work is done
        // in that language.
        const test::InLanguage language(c.language);
        PasteDrawsModel model(IndexOf(kWithGap));
        // The first number is 2^64, one more than an unsigned 64-bit integer holds, where a
        // careless reading would wrap to 0 and name the wrong number. The minus of the second line
        // must likewise survive into the message. Both lines still get a row.
        model.SetText("1239 5 12 18 33 40 18446744073709551616\n-5 1 2 3 4 5 6\n");
        ASSERT_EQ(model.RowCount(), 2u);
        // Only the end is compared, because the reason comes after the words that say the line was
        // not added.
        EXPECT_TRUE(model.Cells(0).result.ends_with(c.tooLarge)) << model.Cells(0).result;
        EXPECT_TRUE(model.Cells(1).result.ends_with(c.negative)) << model.Cells(1).result;
    }
}

} // namespace
} // namespace kolomir
