// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Draws > Paste draws...: a box for the lines copied from a results page, the preview of each
// line with a tick box for each new draw, the summary, "Add" and "Cancel". The text and the
// ticks go into the PasteDrawsModel (shell/draw_dialogs.h), which gives the rest.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kolomir {

class PasteDrawsModel;

class PasteDrawsDialog : public QDialog {
    Q_OBJECT

public:
    /// The dialog over `parent` for `model`, which outlives it.
    PasteDrawsDialog(PasteDrawsModel& model, QWidget* parent = nullptr);

private:
    void FillRows();
    void Refresh();
    void RowTicked(QTreeWidgetItem* item, int column);

    PasteDrawsModel& model_;
    QLabel* Label_Hint = nullptr;
    QPlainTextEdit* Edit_Pasted = nullptr;
    QTreeWidget* List_Preview = nullptr;
    QLabel* Label_Summary = nullptr;
    QPushButton* Button_Add = nullptr;
    QPushButton* Button_Cancel = nullptr;
    bool filling_ = false;
};

} // namespace kolomir
