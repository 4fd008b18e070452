// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/draw_dialogs.h"

#include "files/history_text.h"
#include "shell/add_draws.h"
#include "shell/texts.h"

#include <algorithm>
#include <utility>

namespace kolomir {

namespace {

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

std::string NumbersText(const DrawRow& numbers) {
    std::string text;
    for (const std::int32_t number : numbers)
        text.append(text.empty() ? "" : " ").append(std::to_string(number));
    return text;
}

} // namespace

TextId PasteStatusText(PasteStatus status) {
    switch (status) {
    case PasteStatus::Ignored:
        return TextId::PastePassedOver;
    case PasteStatus::Refused:
        return TextId::PasteRefused;
    case PasteStatus::New:
        return TextId::PasteNew;
    case PasteStatus::Present:
        return TextId::PastePresent;
    case PasteStatus::Conflict:
        return TextId::PasteConflict;
    case PasteStatus::RepeatedInPaste:
        return TextId::PasteRepeated;
    case PasteStatus::ConflictInPaste:
        return TextId::PasteConflictInPaste;
    }
    return TextId::PasteRefused;
}

AddDrawModel::AddDrawModel(HistoryIndex history)
    : history_(std::move(history)), drawNumberText_(std::to_string(history_.Next())) {}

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
    for (std::size_t i = 0; i <= numberTexts_.size(); ++i) {
        const std::string& text = i == 0 ? drawNumberText_ : numberTexts_[i - 1];
        const std::optional<std::int32_t> value = BoxNumber(text);
        if (value && *value < 0)
            return {State::Wrong, Tr(TextId::NotANumber, {Trimmed(text)})};
        empty = empty || !value;
    }
    if (empty)
        return {State::Incomplete, std::string(Tr(TextId::AddDrawHint))};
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

std::string AddDrawModel::Question() const {
    return Check().message + "\n\n" + std::string(Tr(TextId::AddAllTheSame));
}

PasteDrawsModel::PasteDrawsModel(HistoryIndex history)
    : history_(std::move(history)), preview_(PreviewPaste(history_, "")) {}

void PasteDrawsModel::SetText(std::string text) {
    text_ = std::move(text);
    preview_ = PreviewPaste(history_, text_);
    chosen_.assign(preview_.rows.size(), false);
    for (std::size_t row = 0; row < chosen_.size(); ++row)
        chosen_[row] = Choosable(row);
}

PasteRowCells PasteDrawsModel::Cells(std::size_t row) const {
    const PasteRow& pasted = preview_.rows.at(row);
    PasteRowCells cells;
    cells.line = std::to_string(pasted.line);
    // A refused line may have a draw number read before what went wrong: it is no draw.
    const bool understood =
        pasted.status != PasteStatus::Refused && pasted.status != PasteStatus::Ignored;
    if (understood) {
        cells.draw = std::to_string(pasted.draw.draw);
        cells.numbers = NumbersText(pasted.draw.numbers);
    }
    cells.result = std::string(Tr(PasteStatusText(pasted.status)));
    const std::string why = Sentences(PasteMessages(pasted));
    if (!why.empty())
        cells.result.append(". ").append(why);
    return cells;
}

bool PasteDrawsModel::Choosable(std::size_t row) const {
    return !preview_.blocked && preview_.rows.at(row).status == PasteStatus::New;
}

void PasteDrawsModel::Choose(std::size_t row, bool chosen) {
    if (Choosable(row))
        chosen_.at(row) = chosen;
}

std::vector<NewDraw> PasteDrawsModel::ToAdd() const {
    std::vector<NewDraw> draws;
    for (std::size_t row = 0; row < chosen_.size(); ++row)
        if (chosen_[row])
            draws.push_back(preview_.rows[row].draw);
    std::sort(draws.begin(), draws.end(),
              [](const NewDraw& a, const NewDraw& b) { return a.draw < b.draw; });
    return draws;
}

bool PasteDrawsModel::CanConfirm() const {
    return !preview_.blocked && std::find(chosen_.begin(), chosen_.end(), true) != chosen_.end();
}

std::string PasteDrawsModel::Summary() const {
    std::size_t present = 0;
    std::size_t notAdded = 0;
    for (const PasteRow& row : preview_.rows) {
        present += row.status == PasteStatus::Present || row.status == PasteStatus::RepeatedInPaste;
        notAdded += row.status == PasteStatus::Refused || row.status == PasteStatus::Conflict ||
                    row.status == PasteStatus::ConflictInPaste;
    }
    const std::vector<NewDraw> toAdd = ToAdd();
    std::string text =
        Tr(TextId::PasteSummary, {std::to_string(preview_.toAdd.size()), std::to_string(present),
                                  std::to_string(notAdded)});
    text.append(" ").append(Tr(TextId::PasteChosen, {std::to_string(toAdd.size())}));
    if (preview_.blocked) {
        text.append("\n").append(Tr(TextId::HistoryNotChanged, {DrawsText(*preview_.blocked)}));
        return text;
    }
    // The gaps the ticked draws leave, which an unticked one may open.
    std::vector<std::int32_t> numbers;
    for (const HistoryIndex::Entry& entry : history_.Entries())
        numbers.push_back(entry.draw);
    for (const NewDraw& draw : toAdd)
        numbers.push_back(draw.draw);
    std::sort(numbers.begin(), numbers.end());
    // The first ones only: the line has room for few, and the first is the one to mend first.
    const std::vector<DrawRange> gaps = MissingDraws(numbers);
    for (std::size_t i = 0; i < std::min<std::size_t>(gaps.size(), 2); ++i)
        text.append("\n").append(DrawsText(
            {.id = DrawsMessageId::CheckGap, .draw = gaps[i].first, .other = gaps[i].last}));
    return text;
}

} // namespace kolomir
