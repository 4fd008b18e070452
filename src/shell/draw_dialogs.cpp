// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/draw_dialogs.h"

#include "files/add_draws.h"
#include "files/history_text.h"
#include "text/texts.h"

#include <algorithm>
#include <utility>

namespace kolomir {

namespace {

// The result is a view into the caller's characters, so it must not outlive them. Text of blanks
// alone comes back empty.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A box's number: nothing for an empty box, -1 for one that holds no whole number. Nine digits
// at most, so that any value fits and the draw check names it as typed.
std::optional<std::int32_t> BoxNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.empty())
        return std::nullopt;
    // A typed minus sign fails the digit test, so -1 can't be confused with an entry. Leading
    // zeros count towards the nine: "007" gives 7, but "0000000007" gives -1.
    if (text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    std::int32_t value = 0;
    for (const char c : text)
        value = value * 10 + (c - '0');
    return value;
}

std::string Sentences(const std::vector<DrawsMessage>& messages) {
    std::string text;
    for (const DrawsMessage& message : messages)
        text.append(text.empty() ? "" : " ").append(DrawsText(message));
    return text;
}

} // namespace

// history_ is declared before drawNumberText_ and so is set first; Next() has to be asked of the
// member, as the parameter has been moved from by then.
AddDrawModel::AddDrawModel(HistoryIndex history)
    : history_(std::move(history)), drawNumberText_(std::to_string(history_.Next())) {}

// An empty box and a malformed one both give nothing here; Check tells them apart. Ranges and
// repeated numbers are not tested.
std::optional<NewDraw> AddDrawModel::Draw() const {
    NewDraw draw;
    const std::optional<std::int32_t> number = BoxNumber(drawNumberText_);
    if (!number || *number < 0)
        return std::nullopt;
    draw.draw = *number;
    for (std::size_t i = 0; i < numberTexts_.size(); ++i) {
        const std::optional<std::int32_t> value = BoxNumber(numberTexts_[i]);
        if (!value || *value < 0)
            return std::nullopt;
        draw.numbers[i] = *value;
    }
    return draw;
}

AddDrawCheck AddDrawModel::Check() const {
    using State = AddDrawCheck::State;
    // A box the player has got wrong is named before the boxes he has yet to fill.
    bool empty = false;
    // Index 0 is the draw number and 1 to 6 are the number boxes, hence the <=.
    for (std::size_t i = 0; i <= numberTexts_.size(); ++i) {
        const std::string& text = i == 0 ? drawNumberText_ : numberTexts_[i - 1];
        const std::optional<std::int32_t> value = BoxNumber(text);
        if (value && *value < 0)
            return {State::Wrong, Tr(TextId::NotANumber, {Trimmed(text)})};
        // The loop carries on past an empty box: with the second box empty and "x" in the fifth,
        // the answer is Wrong, not Incomplete.
        empty = empty || !value;
    }
    if (empty)
        return {State::Incomplete, std::string(Tr(TextId::AddDrawHint))};
    // Draw() reads the same seven texts through BoxNumber, so after the loop and the empty test it
    // must hold a value.
    const NewDraw draw = *Draw();
    const NewDrawVerdict verdict = JudgeNewDraw(history_, draw);
    switch (verdict.action) {
    case NewDrawAction::Refuse:
        return {State::Wrong, Sentences(verdict.messages)};
    case NewDrawAction::NothingToAdd:
        return {State::Held, Sentences(verdict.messages)};
    case NewDrawAction::AskFirst:
        return {State::Ask, Sentences(verdict.messages)};
    case NewDrawAction::Add:
        break;
    }
    return {State::Ready, Tr(TextId::AddDrawReady, {DrawLine(draw)})};
}

// Check runs afresh, so the reason fits the entries as they stand now; the state itself is not
// tested here.
std::string AddDrawModel::Question() const {
    return Check().message + "\n\n" + std::string(Tr(TextId::AddAllTheSame));
}

} // namespace kolomir
