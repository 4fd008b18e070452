// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialogs of the Draws menu, whatever toolkit draws them: Add draw... (a draw number and six
// numbers typed) and Paste draws... (lines of a results page, previewed against the history).
// A model holds what the player typed and everything the dialog shows; the dialog only draws
// it and forwards his input. Writing the draws is the shell's (WindowShell::AddDraw).

#include "files/add_draws.h"
#include "files/new_draw.h"
#include "files/paste_draws.h"
#include "shell/paste_draws_model.h"
#include "shell/window_design.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolomir {

/// Add draw...: the client area's size at 96 dpi and its controls.
struct AddDrawDialogDesign {
    std::string_view name = "AddDrawForm";
    Words caption = TextId::AddDrawTitle;
    int clientWidth = 400;
    int clientHeight = 160;
    ControlDesign drawLabel{"Label_Draw", {12, 14, 112, 17}, TextId::DrawNumberLabel};
    ControlDesign draw{"Edit_Draw", {130, 11, 70, 22}, ""};
    ControlDesign numbersLabel{"Label_Numbers", {12, 47, 112, 17}, TextId::NumbersLabel};
    /// The six numbers' boxes, from the left: each `numberWidth` wide, `numberStep` apart.
    ControlDesign number{"Edit_Number", {130, 44, 38, 22}, ""};
    int numberStep = 44;
    /// What the check says of the entries, on up to two lines.
    ControlDesign message{"Label_Message", {12, 78, 376, 36}, ""};
    ControlDesign add{"Button_Add", {232, 124, 75, 25}, TextId::AddButton};
    ControlDesign cancel{"Button_Cancel", {313, 124, 75, 25}, TextId::CancelButton};
};
inline constexpr AddDrawDialogDesign kAddDrawDialog;

/// Paste draws...: as Add draw...
struct PasteDrawsDialogDesign {
    std::string_view name = "PasteDrawsForm";
    Words caption = TextId::PasteDrawsTitle;
    int clientWidth = 600;
    int clientHeight = 470;
    ControlDesign hint{"Label_Hint", {12, 10, 576, 32}, TextId::PasteHint};
    ControlDesign text{"Edit_Pasted", {12, 46, 576, 120}, ""};
    /// The preview: a row per pasted line that is not blank, the New ones with a tick box.
    ControlDesign rows{"List_Preview", {12, 174, 576, 200}, ""};
    ControlDesign summary{"Label_Summary", {12, 382, 576, 42}, ""};
    ControlDesign add{"Button_Add", {432, 434, 75, 25}, TextId::AddButton};
    ControlDesign cancel{"Button_Cancel", {513, 434, 75, 25}, TextId::CancelButton};
    /// The preview's columns: header and width at 96 dpi.
    struct Column {
        Words header;
        int width = 0;
    };
    Column columns[4] = {{TextId::ColumnPasteLine, 56},
                         {TextId::ColumnPasteDraw, 64},
                         {TextId::ColumnPasteNumbers, 140},
                         {TextId::ColumnPasteResult, 294}};
};
inline constexpr PasteDrawsDialogDesign kPasteDrawsDialog;

/// What Add draw... makes of the entries as they stand.
struct AddDrawCheck {
    enum class State {
        Incomplete, ///< a box is empty: the hint
        Wrong,      ///< not a number, not a draw of the game, or the history cannot take it
        Held,       ///< the history holds the draw with the same numbers: nothing to add
        Ask,        ///< can be added once the player confirms the question
        Ready,      ///< the next draw: added as it is
    };
    State state = State::Incomplete;
    /// For the line under the boxes: the hint, why not, or what will be added.
    std::string message;
    /// Whether "Add" is enabled.
    bool CanConfirm() const { return state == State::Ask || state == State::Ready; }
};

/// The entries of Add draw... against the history they go into.
class AddDrawModel {
public:
    /// The dialog for `history`, the draw number box holding the next draw's number.
    explicit AddDrawModel(HistoryIndex history);

    /// The draw number the dialog proposes: the one after the latest draw held.
    std::int32_t Proposed() const { return history_.Next(); }
    const std::string& DrawNumberText() const { return drawNumberText_; }
    void SetDrawNumberText(std::string text) { drawNumberText_ = std::move(text); }
    /// The box of the `index`th number, 0..5.
    const std::string& NumberText(std::size_t index) const { return numberTexts_.at(index); }
    void SetNumberText(std::size_t index, std::string text) {
        numberTexts_.at(index) = std::move(text);
    }

    /// What the entries come to now.
    AddDrawCheck Check() const;
    /// The draw typed, where every box holds a number.
    std::optional<NewDraw> Draw() const;
    /// For a check in State::Ask: why, and whether to add it all the same.
    std::string Question() const;

private:
    HistoryIndex history_;
    std::string drawNumberText_;
    std::array<std::string, 6> numberTexts_;
};

} // namespace kolomir
