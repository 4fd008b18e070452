// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Draws > Add draw...: the draw number and six boxes for the numbers, the check's line under
// them, "Add" and "Cancel". Every keystroke goes into the AddDrawModel (shell/draw_dialogs.h),
// which says what the line reads and whether "Add" is on.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kolomir {

class AddDrawModel;

class AddDrawDialog : public QDialog {
    Q_OBJECT

public:
    /// The dialog over `parent` for `model`, which it fills as the player types; the model
    /// outlives it.
    AddDrawDialog(AddDrawModel& model, QWidget* parent = nullptr);

private:
    void Refresh();

    AddDrawModel& model_;
    QLineEdit* Edit_Draw = nullptr;
    std::array<QLineEdit*, 6> Edit_Number{};
    QLabel* Label_Message = nullptr;
    QPushButton* Button_Add = nullptr;
    QPushButton* Button_Cancel = nullptr;
};

} // namespace kolomir
