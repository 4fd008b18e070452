// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/bold_button.h"
#include "app/clickable_label.h"
#include "app/fitted_picture.h"
#include "app/on_screen.h"
#include "app/report_view.h"
#include "app/window_font.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace kolomir {

namespace {

QRect Place(const ControlDesign& control) {
    return {control.frame.left, control.frame.top, control.frame.width, control.frame.height};
}

} // namespace

TForm1::TForm1(Model& model, Seams seams, QString programPath, QWidget* parent)
    : QMainWindow(parent), seams_(std::move(seams)), programPath_(std::move(programPath)) {
    shell_ = std::make_unique<WindowShell>(model, static_cast<WindowFront&>(*this), seams_.shell);
    setObjectName(QString::fromUtf8(kMainWindow.name));
    setWindowTitle(ApplicationTitle());
    setFont(WindowFont(kMainWindow.fontPoints));
    // The design size, until FormCreate sets the real one.
    resize(kMainWindow.designWidth, kMainWindow.designHeight);
    BuildMenu();
    BuildControls();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);

    // No layout manager: every control keeps its place and size when the window is resized.
    // The picture's own size, which is the design's.
    Image_Banner = new ClickableLabel(client);
    Image_Banner->setObjectName(QString::fromUtf8(kMainWindow.banner.name));
    Image_Banner->setGeometry(Place(kMainWindow.banner));
    Image_Banner->setPixmap(FittedPicture(QStringLiteral(":/pictures/banner.png"),
                                          Image_Banner->size(), devicePixelRatioF()));
    connect(Image_Banner, &ClickableLabel::clicked, this, &TForm1::Image_BannerClick);

    // A view over the report's bytes: wraps at its right edge, scrolls vertically only, and is
    // read-only, so Tab moves on to "Show".
    Memo1 = new ReportView(client);
    Memo1->setObjectName(QString::fromUtf8(kMainWindow.report.name));
    Memo1->setGeometry(Place(kMainWindow.report));
    connect(Memo1, &ReportView::copyTooLarge, this, &TForm1::OfferToSave);

    Button_Show = new BoldButton(QString::fromUtf8(kMainWindow.show.caption.Text()), client);
    Button_Show->setObjectName(QString::fromUtf8(kMainWindow.show.name));
    Button_Show->setGeometry(Place(kMainWindow.show));
    Button_Show->setFont(WindowFont(kMainWindow.fontPoints, true));
    Button_Show->setAutoDefault(false);
    connect(Button_Show, &QPushButton::clicked, this, &TForm1::Button_ShowClick);

    Check_Shablon = new QCheckBox(QString::fromUtf8(kMainWindow.shablon.caption.Text()), client);
    Check_Shablon->setObjectName(QString::fromUtf8(kMainWindow.shablon.name));
    Check_Shablon->setGeometry(Place(kMainWindow.shablon));

    setTabOrder(Memo1, Button_Show);
    setTabOrder(Button_Show, Check_Shablon);
    Memo1->setFocus();

    DataOpen = new QFileDialog(this);
    DataOpen->setObjectName(QString::fromUtf8(kOpenBetList.name));
    DataOpen->setOption(QFileDialog::DontUseNativeDialog);
    DataOpen->setFileMode(QFileDialog::ExistingFile);
    DataOpen->setAcceptMode(QFileDialog::AcceptOpen);

    DataSave = new QFileDialog(this);
    DataSave->setObjectName(QString::fromUtf8(kSaveReport.name));
    DataSave->setOption(QFileDialog::DontUseNativeDialog);
    DataSave->setFileMode(QFileDialog::AnyFile);
    DataSave->setAcceptMode(QFileDialog::AcceptSave);
}

void TForm1::BuildMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QString::fromUtf8(kMenuBarName));
    // A global menu elsewhere on the desktop would move the client area up under the banner.
    MainMenu1->setNativeMenuBar(false);
    setMenuBar(MainMenu1);
    // The captions hold no '&', so Qt gives no item an accelerator letter, and no item gets a
    // shortcut key.
    for (const MenuDesign& menu : kMenuBar) {
        if (menu.items.empty()) {
            AddMenuItem(MainMenu1, menu.entry);
            continue;
        }
        QMenu* items = MainMenu1->addMenu(QString::fromUtf8(menu.entry.caption.Text()));
        items->setObjectName(QString::fromUtf8(menu.entry.name));
        for (const MenuItemDesign& item : menu.items)
            AddMenuItem(items, item);
    }
}

void TForm1::AddMenuItem(QWidget* menu, const MenuItemDesign& item) {
    auto* action = new QAction(QString::fromUtf8(item.caption.Text()), menu);
    action->setObjectName(QString::fromUtf8(item.name));
    action->setEnabled(item.enabledAtStart);
    menu->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, command = item.command] { Command(command); });
    menuItems_[item.command] = action;
}

void TForm1::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        PlaceOnScreen(*this);
    }
    QMainWindow::showEvent(event);
}

} // namespace kolomir
