// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The About dialog: a picture, the makers' contact lines and a link line that opens
// Url_Author. One dialog is made at start-up and shown again each time; it comes back where
// the user last left it.

#include "app/seams.h"
#include "shell/window_design.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kolomir {

class ClickableLabel;

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    /// Builds the dialog, hidden; `openUrl` opens the link line's address.
    TAboutForm(UrlOpener openUrl, QWidget* parent = nullptr);

    /// Shows the dialog modally: centred on the desktop the first time, then where it was
    /// last closed.
    int exec() override;

public slots:
    /// "Закрыть": ends the showing with the result OK.
    void Button_CloseClick();
    /// The link line: opens Url_Author.
    void Label4Click();

private:
    QLabel* AddLine(const ControlDesign& design);

    UrlOpener openUrl_;
    bool placed_ = false;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    ClickableLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* Button_Close = nullptr;
    QLabel* Image1 = nullptr;
};

} // namespace kolomir
