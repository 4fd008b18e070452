// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about_dialog.h"

#include "app/clickable_label.h"
#include "app/window_font.h"
#include "shell/about_lines.h"
#include "shell/urls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <string_view>
#include <utility>

namespace kolomir {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

TAboutForm::TAboutForm(UrlOpener openUrl, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      openUrl_(std::move(openUrl)) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(Text(kAboutCaption));
    setFont(WindowFont(8));
    resize(427, 296);

    Label1 = AddLine("Label1", Text(kAboutLabel1), 168, 8);
    Label2 = AddLine("Label2", Text(kAboutLabel2), 168, 32);
    Label3 = AddLine("Label3", Text(kAboutLabel3), 168, 88);

    Label4 = new ClickableLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setText(QString::fromUtf8(Url_Author));
    QFont linkFont = WindowFont(14);
    linkFont.setUnderline(true);
    Label4->setFont(linkFont);
    QPalette linkPalette = Label4->palette();
    linkPalette.setColor(QPalette::WindowText, Qt::blue);
    Label4->setPalette(linkPalette);
    Label4->move(168, 112);
    Label4->resize(Label4->sizeHint().width(), std::max(24, Label4->sizeHint().height()));
    connect(Label4, &ClickableLabel::clicked, this, &TAboutForm::Label4Click);

    Label5 = AddLine("Label5", Text(kAboutLabel5), 168, 136);
    Label6 = AddLine("Label6", Text(kAboutLabel6), 168, 192);

    Button_Close = new QPushButton(Text(kAboutClose), this);
    Button_Close->setObjectName(QStringLiteral("Button_Close"));
    Button_Close->setGeometry(8, 232, 75, 25);
    connect(Button_Close, &QPushButton::clicked, this, &TAboutForm::Button_CloseClick);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 137, 209);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPixmap picture(QStringLiteral(":/pictures/about.png"));
    Image1->setPixmap(
        picture.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* TAboutForm::AddLine(const char* name, const QString& text, int left, int top) {
    auto* line = new QLabel(text, this);
    line->setObjectName(QString::fromLatin1(name));
    line->setFont(WindowFont(14));
    line->move(left, top);
    // As wide as its text; a font taller than the one drawn for gets the room it needs.
    line->resize(line->sizeHint().width(), std::max(24, line->sizeHint().height()));
    return line;
}

int TAboutForm::exec() {
    // Placed once; from then on Qt leaves the dialog where the user last had it.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* desktop = QGuiApplication::primaryScreen())
            move(desktop->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    return QDialog::exec();
}

void TAboutForm::Button_CloseClick() {
    done(QDialog::Accepted);
}

void TAboutForm::Label4Click() {
    openUrl_(QUrl(QString::fromUtf8(Url_Author)));
}

} // namespace kolomir
