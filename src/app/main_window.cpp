// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/bold_button.h"
#include "app/chart_widget.h"
#include "app/clickable_label.h"
#include "app/fitted_picture.h"
#include "app/on_screen.h"
#include "app/report_view.h"
#include "app/table_widget.h"
#include "app/window_font.h"
#include "shell/main_views.h"
#include "shell/window_layout.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTabBar>

#include <utility>

namespace kolomir {

namespace {

QRect Place(const Frame& frame) {
    return {frame.left, frame.top, frame.width, frame.height};
}

QRect Place(const ControlDesign& control) {
    return Place(control.frame);
}

} // namespace

// The order of the steps matters: the shell comes first because the views are built over its
// tables, then the menu and the controls, and FormCreate last, when the widgets exist.
TForm1::TForm1(Model& model, Seams seams, QString programPath, QWidget* parent)
    : QMainWindow(parent), seams_(std::move(seams)), programPath_(std::move(programPath)) {
    // Reads the member seams_, not the parameter, which has been moved from by now. The shell gets
    // this window as its front while the window still has no controls.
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

// Creates the controls at their design places; LayOut moves them once the client area is resized.
// Memo1 has to exist before BuildViews, which enters it as the Report view.
void TForm1::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);

    // No layout manager: the shell's layout rule places every control (LayOut), so that both
    // windows look alike at any size. The picture's own size, which is the design's.
    Image_Banner = new ClickableLabel(client);
    Image_Banner->setObjectName(QString::fromUtf8(kMainWindow.banner.name));
    Image_Banner->setGeometry(Place(kMainWindow.banner));
    Image_Banner->setPixmap(FittedPicture(QStringLiteral(":/pictures/banner.png"),
                                          Image_Banner->size(), devicePixelRatioF()));
    connect(Image_Banner, &ClickableLabel::clicked, this, [this] { Image_BannerClick(); });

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
    connect(Button_Show, &QPushButton::clicked, this, [this] { Button_ShowClick(); });

    Check_Shablon = new QCheckBox(QString::fromUtf8(kMainWindow.shablon.caption.Text()), client);
    Check_Shablon->setObjectName(QString::fromUtf8(kMainWindow.shablon.name));
    Check_Shablon->setGeometry(Place(kMainWindow.shablon));

    BuildViews(client);
    // The view's own control after the tabs; the hidden views' are passed over.
    QWidget* before = Tabs_Views;
    for (const ShownView& view : views_) {
        setTabOrder(before, view.keyed);
        before = view.keyed;
    }
    // Closes the chain: tabs, the views' keyed widgets, the button, then the check box.
    setTabOrder(before, Button_Show);
    setTabOrder(Button_Show, Check_Shablon);
    Memo1->setFocus();
    // Installed once the controls exist, because a resize of the client area runs LayOut, which
    // touches them.
    client->installEventFilter(this);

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

// Tabs and views_ are filled in one loop over kMainViews, so a tab's index, a view's place in
// views_ and its place in the design agree. ShowView and the tab handler rely on that.
void TForm1::BuildViews(QWidget* client) {
    Tabs_Views = new QTabBar(client);
    Tabs_Views->setObjectName(QString::fromUtf8(kViewTabsName));
    Tabs_Views->setGeometry(Place(kTabsFrame));
    Tabs_Views->setExpanding(false);
    Tabs_Views->setDrawBase(false);
    Tabs_Views->setFocusPolicy(Qt::StrongFocus);
    for (const MainViewDesign& view : kMainViews) {
        Tabs_Views->addTab(QString::fromUtf8(view.caption.Text()));
        views_.push_back(MakeView(view.id, client));
    }
    // Connected after the loop on purpose: adding the first tab to an empty bar already emits
    // currentChanged, which would call ShowView before views_ is complete.
    connect(Tabs_Views, &QTabBar::currentChanged, this,
            [this](int index) { ShowView(kMainViews[index].id, false); });

    // Shortcuts of the whole window: the keys switch the views wherever the focus is.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this,
            [this] { ShowView(shell_->CycleView(false), true); });
    // Shift with Tab normally reaches Qt as Backtab; the second shortcut below covers the case
    // where it arrives as Tab with Shift held.
    auto* back = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(back, &QShortcut::activated, this, [this] { ShowView(shell_->CycleView(true), true); });
    auto* backTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(backTab, &QShortcut::activated, this,
            [this] { ShowView(shell_->CycleView(true), true); });
}

// Gives the widget that is shown, hidden and resized for a view, and the one that takes its
// keyboard focus. They differ for Numbers, where a scroll area surrounds the table. The views made
// here start hidden.
TForm1::ShownView TForm1::MakeView(MainView view, QWidget* client) {
    switch (view) {
    case MainView::Report:
        // Made with the window's other controls, as the area every start shows.
        return {view, Memo1, Memo1};
    case MainView::Bets:
        Table_Bets = new TableWidget(shell_->Bets(), client);
        Table_Bets->setObjectName(QStringLiteral("Table_Bets"));
        Table_Bets->setGeometry(Place(kMainWindow.report));
        Table_Bets->hide();
        connect(Table_Bets, &TableWidget::copyTooLarge, this, &TForm1::OfferToSave);
        return {view, Table_Bets, Table_Bets};
    case MainView::Numbers:
        break;
    }
    View_Numbers = new QScrollArea(client);
    View_Numbers->setObjectName(QStringLiteral("View_Numbers"));
    View_Numbers->setGeometry(Place(kMainWindow.report));
    View_Numbers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the viewport's width independent of the content's height.
    // Otherwise the bar's coming and going would change the width from which LayOutNumbers derives
    // that height.
    View_Numbers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The size of the inner widget is set by LayOutNumbers, so the scroll area must not stretch
    // it.
    View_Numbers->setWidgetResizable(false);
    View_Numbers->hide();
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it and
    // the parts inside it.
    numbersParts_ = new QWidget;
    Chart_Numbers = new ChartWidget(shell_->Numbers(), numbersParts_);
    Chart_Numbers->setObjectName(QStringLiteral("Chart_Numbers"));
    Table_Numbers = new TableWidget(shell_->Numbers().Table(), numbersParts_);
    Table_Numbers->setObjectName(QStringLiteral("Table_Numbers"));
    connect(Table_Numbers, &TableWidget::copyTooLarge, this, &TForm1::OfferToSave);
    const auto text = [this](const char* name) {
        auto* label = new QLabel(numbersParts_);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Shown as written: a '<' in the text is not taken for markup.
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    Label_PairsMost = text("Label_PairsMost");
    Label_PairsLeast = text("Label_PairsLeast");
    Label_Summary = text("Label_Summary");
    Label_Summary->setWordWrap(true);
    View_Numbers->setWidget(numbersParts_);
    // The labels and the table are in place by now, as a resize of the viewport runs LayOutNumbers
    // over them.
    View_Numbers->viewport()->installEventFilter(this);
    // The keyboard goes to what the view shows: its table.
    return {view, View_Numbers, Table_Numbers};
}

// The common path for tab clicks and shortcuts: it brings the shell, the tab bar and the visible
// widget to the same view. A tab click passes false for focus and leaves the keyboard on the tabs;
// the shortcuts pass true.
void TForm1::ShowView(MainView view, bool focus) {
    if (shell_->CurrentView() != view)
        shell_->SelectView(view);
    {
        // Without the blocker, moving the tab would emit currentChanged and enter ShowView a
        // second time. Its scope ends right after, so the user's own tab clicks are heard again.
        const QSignalBlocker quiet(Tabs_Views);
        Tabs_Views->setCurrentIndex(ViewPlace(view));
    }
    const ShownView& shown = views_[std::size_t(ViewPlace(view))];
    // Shown before the others hide, so that the focus of a hidden one has a place to go.
    shown.shown->show();
    for (const ShownView& other : views_)
        if (other.id != view)
            other.shown->hide();
    // The summary's height follows its present text, so the parts are measured afresh when the
    // view comes up.
    if (view == MainView::Numbers)
        LayOutNumbers();
    if (focus)
        shown.keyed->setFocus(Qt::TabFocusReason);
}

// Every view gets the same rectangle, hidden or not, so switching views needs no new layout of the
// window.
void TForm1::LayOut() {
    const QWidget* client = centralWidget();
    // Qt's size of the window holds the menu bar, not the frame: at the design's outer size,
    // the client area is that less the bar.
    const int bar = height() - client->height();
    // The rule receives the present client size and the client size at the design's outer size. If
    // the window is 625 high and its client area 600, the bar takes 25, and a design height of 500
    // would give 475.
    const MainWindowLayout layout =
        LayOutMainWindow({client->width(), client->height()},
                         {kMainWindow.outerWidth, kMainWindow.outerHeight - bar});
    Image_Banner->setGeometry(Place(layout.banner));
    Tabs_Views->setGeometry(Place(layout.tabs));
    for (const ShownView& view : views_)
        view.shown->setGeometry(Place(layout.view));
    Button_Show->setGeometry(Place(layout.show));
    Check_Shablon->setGeometry(Place(layout.shablon));
    // Called directly because Qt holds back the resize event of a hidden widget until it is shown.
    LayOutNumbers();
}

// Works from width to height: the viewport's width gives the summary's width, word wrap at that
// width gives its height, and only then can the parts be placed.
void TForm1::LayOutNumbers() {
    const int width = View_Numbers->viewport()->width();
    const int line = Label_Summary->fontMetrics().lineSpacing();
    const int summaryWidth = NumbersSummaryWidth(width, line);
    const int summary = Label_Summary->heightForWidth(summaryWidth);
    // The qualified name is needed, since the member function hides the free function of the same
    // name.
    const NumbersLayout parts =
        kolomir::LayOutNumbers(width, View_Numbers->viewport()->height(), line, summary);
    // This height may exceed the viewport's; the difference is what the scroll bar covers.
    numbersParts_->resize(width, parts.height);
    Chart_Numbers->setGeometry(Place(parts.chart));
    Table_Numbers->setGeometry(Place(parts.table));
    Label_PairsMost->setGeometry(Place(parts.pairsMost));
    Label_PairsLeast->setGeometry(Place(parts.pairsLeast));
    Label_Summary->setGeometry(Place(parts.summary));
}

// Listens without consuming: after the layout the event still goes the normal way. The client area
// lays out the whole window, the Numbers viewport just its own parts.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == centralWidget())
            LayOut();
        else if (watched == View_Numbers->viewport())
            LayOutNumbers();
    }
    return QMainWindow::eventFilter(watched, event);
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
        // An entry without items becomes an action right on the bar, so a click on it runs its
        // command instead of opening a menu.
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

// Serves both the bar and the menus, as either is a widget that takes actions and owns the one
// made here.
void TForm1::AddMenuItem(QWidget* menu, const MenuItemDesign& item) {
    auto* action = new QAction(QString::fromUtf8(item.caption.Text()), menu);
    action->setObjectName(QString::fromUtf8(item.name));
    action->setEnabled(item.enabledAtStart);
    menu->addAction(action);
    // The command is copied into the handler, which therefore does not depend on the design item
    // after this call.
    connect(action, &QAction::triggered, this,
            [this, command = item.command] { shell_->Do(command); });
    // Filed by command: if two items carried the same one, the later would take the earlier one's
    // place here.
    menuItems_[item.command] = action;
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored, and must not move the window. The flag limits the placing to the first show by the
// program, so a later hide and show keeps the user's position.
void TForm1::showEvent(QShowEvent* event) {
    if (!shownBefore_ && !event->spontaneous()) {
        shownBefore_ = true;
        PlaceOnScreen(*this);
    }
    QMainWindow::showEvent(event);
}

} // namespace kolomir
