// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Draws > Paste draws...: a box for the lines copied from a results page, the preview of each
// line with a tick box for each new draw, the summary, "Add" and "Cancel". The text and the
// ticks go into the PasteDrawsModel (shell/paste_draws_model.h), which gives the rest; the
// preview list asks it for the rows in view only, so a paste of a million lines shows at once.

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace kolomir {

class PasteDrawsModel;
class PasteRowsModel;

class PasteDrawsDialog : public QDialog {
    Q_OBJECT

public:
    /// The dialog over `parent` for `model`, which outlives it.
    PasteDrawsDialog(PasteDrawsModel& model, QWidget* parent = nullptr);
    ~PasteDrawsDialog() override;

private:
    void ContentsChange(int from, int removed, int added);
    void TextChanged();
    void PreviewReady();
    void Refresh();

    PasteDrawsModel& model_;
    PasteRowsModel* rows_ = nullptr;
    // The box's text as its document holds it, kept by each change: reading a million lines out
    // of the document at every key would hold the window for a good part of a second.
    QString text_;
    QLabel* Label_Hint = nullptr;
    QPlainTextEdit* Edit_Pasted = nullptr;
    QTreeView* List_Preview = nullptr;
    QLabel* Label_Summary = nullptr;
    QPushButton* Button_Add = nullptr;
    QPushButton* Button_Cancel = nullptr;
};

} // namespace kolomir
