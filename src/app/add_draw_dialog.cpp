// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/add_draw_dialog.h"

#include "app/window_font.h"
#include "shell/draw_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kolomir {

namespace {

// Hands back the widget it was given, in its own type, so that a control can be made, placed and
// stored in one expression. leftShift moves it right of the design's place, for controls that
// share one design.
template <typename Widget>
Widget* Placed(Widget* widget, const ControlDesign& design, int leftShift = 0) {
    widget->setObjectName(QString::fromUtf8(design.name));
    const Frame& frame = design.frame;
    widget->setGeometry(frame.left + leftShift, frame.top, frame.width, frame.height);
    return widget;
}

QString Caption(const ControlDesign& design) {
    return QString::fromUtf8(design.caption.Text());
}

} // namespace

// The controls start with the model's texts, and from then on typing flows one way: box to model,
// then Refresh from the model's check back to the message and the button.
AddDrawDialog::AddDrawDialog(AddDrawModel& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(model) {
    const AddDrawDialogDesign& design = kAddDrawDialog;
    setObjectName(QString::fromUtf8(design.name));
    setWindowTitle(QString::fromUtf8(design.caption.Text()));
    setFont(WindowFont(kMainWindow.fontPoints));
    setFixedSize(design.clientWidth, design.clientHeight);

    Placed(new QLabel(Caption(design.drawLabel), this), design.drawLabel);
    Edit_Draw =
        Placed(new QLineEdit(QString::fromStdString(model_.DrawNumberText()), this), design.draw);
    // textEdited reports the user's typing but not setText, so text set by the program is not
    // written back. The model must take the text before Refresh, which judges what the model
    // holds.
    connect(Edit_Draw, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.SetDrawNumberText(text.toStdString());
        Refresh();
    });
    Placed(new QLabel(Caption(design.numbersLabel), this), design.numbersLabel);
    for (std::size_t i = 0; i < Edit_Number.size(); ++i) {
        // One design serves the six boxes: box i stands i steps to the right, so with a step of 40
        // the third box (i = 2) is shifted by 80. The names get the suffixes 1 to 6 to stay
        // distinct.
        QLineEdit* box = Placed(new QLineEdit(QString::fromStdString(model_.NumberText(i)), this),
                                design.number, int(i) * design.numberStep);
        box->setObjectName(box->objectName() + QString::number(i + 1));
        box->setAlignment(Qt::AlignRight);
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            model_.SetNumberText(i, text.toStdString());
            Refresh();
        });
        Edit_Number[i] = box;
    }
    Label_Message = Placed(new QLabel(this), design.message);
    Label_Message->setWordWrap(true);
    Label_Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Button_Add = Placed(new QPushButton(Caption(design.add), this), design.add);
    Button_Add->setDefault(true);
    // The model is asked again at the click, so the dialog is accepted on its present content and
    // not on the button's last state.
    connect(Button_Add, &QPushButton::clicked, this, [this] {
        if (model_.Check().CanConfirm())
            accept();
    });
    Button_Cancel = Placed(new QPushButton(Caption(design.cancel), this), design.cancel);
    connect(Button_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The draw number is proposed: the player starts with the numbers.
    Edit_Number[0]->setFocus(Qt::OtherFocusReason);
    // No edit has happened yet, so the message and the button are brought in line with the
    // starting texts here.
    Refresh();
}

void AddDrawDialog::Refresh() {
    const AddDrawCheck check = model_.Check();
    Label_Message->setText(QString::fromStdString(check.message));
    Button_Add->setEnabled(check.CanConfirm());
}

} // namespace kolomir
