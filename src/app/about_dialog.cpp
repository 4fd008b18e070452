// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"

#include "app/clickable_label.h"
#include "app/fitted_picture.h"
#include "app/on_screen.h"
#include "app/window_font.h"
#include "shell/urls.h"
#include "shell/window_design.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace kolomir {

namespace {

// Names a line of text and puts it where the design says.
void Place(QLabel* line, const ControlDesign& design) {
    // The text and the font must be set before this call, since the size hint used below is
    // measured from both. Callers therefore place a line last.
    line->setObjectName(QString::fromUtf8(design.name));
    line->move(design.frame.left, design.frame.top);
    // As wide as its text; a font taller than the one drawn for gets the room it needs.
    line->resize(line->sizeHint().width(),
                 std::max(design.frame.height, line->sizeHint().height()));
}

} // namespace

// The lines follow the order of design.lines: entries 0 to 2, 4 and 5 are plain text from AddLine,
// while entry 3 is built by hand because it needs a clickable label, an underline and its own
// colour. The children are parented to the dialog, so Qt deletes them with it.
TAboutForm::TAboutForm(UrlOpener openUrl, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      openUrl_(std::move(openUrl)) {
    const AboutDialogDesign& design = kAboutDialog;
    setObjectName(QString::fromUtf8(design.name));
    setWindowTitle(QString::fromUtf8(design.caption.Text()));
    setFont(WindowFont(design.fontPoints));
    resize(design.outerWidth, design.outerHeight);

    Label1 = AddLine(design.lines[0]);
    Label2 = AddLine(design.lines[1]);
    Label3 = AddLine(design.lines[2]);

    Label4 = new ClickableLabel(this);
    Label4->setText(QString::fromUtf8(Url_Author));
    QFont linkFont = WindowFont(design.linePoints);
    linkFont.setUnderline(true);
    Label4->setFont(linkFont);
    // A palette is a value: the copy is changed and set back, which leaves the other lines'
    // colours alone.
    QPalette linkPalette = Label4->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    Label4->setPalette(linkPalette);
    Place(Label4, design.lines[3]);
    connect(Label4, &ClickableLabel::clicked, this, &TAboutForm::Label4Click);

    Label5 = AddLine(design.lines[4]);
    Label6 = AddLine(design.lines[5]);

    Button_Close = new QPushButton(QString::fromUtf8(design.close.caption.Text()), this);
    Button_Close->setObjectName(QString::fromUtf8(design.close.name));
    const Frame& close = design.close.frame;
    Button_Close->setGeometry(close.left, close.top, close.width, close.height);
    connect(Button_Close, &QPushButton::clicked, this, &TAboutForm::Button_CloseClick);

    Image1 = new QLabel(this);
    Image1->setObjectName(QString::fromUtf8(design.picture.name));
    const Frame& picture = design.picture.frame;
    // The frame is set before the picture is made, because FittedPicture scales to the label's
    // size at that moment. A picture of other proportions leaves part of the frame free, to the
    // right or below.
    Image1->setGeometry(picture.left, picture.top, picture.width, picture.height);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(
        FittedPicture(QStringLiteral(":/pictures/about.png"), Image1->size(), devicePixelRatioF()));
}

QLabel* TAboutForm::AddLine(const ControlDesign& design) {
    auto* line = new QLabel(QString::fromUtf8(design.caption.Text()), this);
    line->setFont(WindowFont(kAboutDialog.linePoints));
    Place(line, design);
    return line;
}

int TAboutForm::exec() {
    // Placed once; from then on Qt leaves the dialog where the user last had it.
    if (!placed_) {
        // Set before the modal loop starts, so the later showings skip the centring.
        placed_ = true;
        PlaceOnScreen(*this);
    }
    return QDialog::exec();
}

// Hides the dialog and makes exec() return Accepted; the object stays alive for its next showing.
void TAboutForm::Button_CloseClick() {
    done(QDialog::Accepted);
}

// Opening goes through the function given at construction, so the dialog itself starts no browser.
void TAboutForm::Label4Click() {
    openUrl_(QUrl(QString::fromUtf8(Url_Author)));
}

} // namespace kolomir
