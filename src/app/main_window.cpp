// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/bold_button.h"
#include "app/clickable_label.h"
#include "app/report_view.h"
#include "app/window_font.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <utility>

namespace kolomir {

TForm1::TForm1(Model& model, Seams seams, QString programPath, QWidget* parent)
    : QMainWindow(parent), seams_(std::move(seams)), programPath_(std::move(programPath)) {
    shell_ = std::make_unique<WindowShell>(model, static_cast<WindowFront&>(*this), seams_.shell);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ApplicationTitle());
    setFont(WindowFont(8));
    resize(511, 500); // the design size, until FormCreate sets the real one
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
    Image_Banner = new ClickableLabel(client);
    Image_Banner->setObjectName(QStringLiteral("Image_Banner"));
    const QPixmap banner(QStringLiteral(":/pictures/banner.png"));
    Image_Banner->setPixmap(banner);
    Image_Banner->setGeometry(16, 9, banner.width(), banner.height());
    connect(Image_Banner, &ClickableLabel::clicked, this, &TForm1::Image_BannerClick);

    // A view over the report's bytes: wraps at its right edge, scrolls vertically only, and is
    // read-only, so Tab moves on to "Show".
    Memo1 = new ReportView(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 88, 329, 337);
    connect(Memo1, &ReportView::copyTooLarge, this, &TForm1::OfferToSave);

    Button_Show = new BoldButton(QStringLiteral("Show"), client);
    Button_Show->setObjectName(QStringLiteral("Button_Show"));
    Button_Show->setGeometry(370, 88, 105, 41);
    Button_Show->setFont(WindowFont(8, true));
    Button_Show->setAutoDefault(false);
    connect(Button_Show, &QPushButton::clicked, this, &TForm1::Button_ShowClick);

    Check_Shablon = new QCheckBox(QStringLiteral("Шаблон"), client);
    Check_Shablon->setObjectName(QStringLiteral("Check_Shablon"));
    Check_Shablon->setGeometry(369, 144, 97, 17);

    setTabOrder(Memo1, Button_Show);
    setTabOrder(Button_Show, Check_Shablon);
    Memo1->setFocus();

    DataOpen = new QFileDialog(this);
    DataOpen->setObjectName(QStringLiteral("DataOpen"));
    DataOpen->setOption(QFileDialog::DontUseNativeDialog);
    DataOpen->setFileMode(QFileDialog::ExistingFile);
    DataOpen->setAcceptMode(QFileDialog::AcceptOpen);

    DataSave = new QFileDialog(this);
    DataSave->setObjectName(QStringLiteral("DataSave"));
    DataSave->setOption(QFileDialog::DontUseNativeDialog);
    DataSave->setFileMode(QFileDialog::AnyFile);
    DataSave->setAcceptMode(QFileDialog::AcceptSave);
}

void TForm1::BuildMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // A global menu elsewhere on the desktop would move the client area up under the banner.
    MainMenu1->setNativeMenuBar(false);
    setMenuBar(MainMenu1);

    // The captions hold no '&', so Qt gives no item an accelerator letter, and no item gets a
    // shortcut key.
    Menu_File = MainMenu1->addMenu(QStringLiteral("File"));
    Menu_File->setObjectName(QStringLiteral("Menu_File"));
    Menu_Open = Menu_File->addAction(QStringLiteral("Open..."));
    Menu_Open->setObjectName(QStringLiteral("Menu_Open"));
    connect(Menu_Open, &QAction::triggered, this, &TForm1::Menu_OpenClick);
    Menu_SaveReport = Menu_File->addAction(QStringLiteral("Save report..."));
    Menu_SaveReport->setObjectName(QStringLiteral("Menu_SaveReport"));
    Menu_SaveReport->setEnabled(false); // until a run has made a report
    connect(Menu_SaveReport, &QAction::triggered, this, &TForm1::Menu_SaveReportClick);
    Menu_Exit = Menu_File->addAction(QStringLiteral("Exit"));
    Menu_Exit->setObjectName(QStringLiteral("Menu_Exit"));
    connect(Menu_Exit, &QAction::triggered, this, &TForm1::Menu_ExitClick);

    Menu_Forum = MainMenu1->addAction(QStringLiteral("Forum"));
    Menu_Forum->setObjectName(QStringLiteral("Menu_Forum"));
    connect(Menu_Forum, &QAction::triggered, this, &TForm1::Menu_ForumClick);
    Menu_About = MainMenu1->addAction(QStringLiteral("About..."));
    Menu_About->setObjectName(QStringLiteral("Menu_About"));
    connect(Menu_About, &QAction::triggered, this, &TForm1::Menu_AboutClick);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        if (const QScreen* desktop = screen()) {
            const QRect area = desktop->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QMainWindow::showEvent(event);
}

} // namespace kolomir
