// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seams.h"
#include "elf_fixture.h"
#include "window_fixture.h"

#include "app/report_view.h"
#include "shell/error_box_text.h"
#include "shell/urls.h"
#include "shell/window_design.h"
#include "shell/window_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
using namespace kolomir;
using namespace kolomir::test;

// Drives the main window as a player would and checks what follows in the model, the widgets and
// the recorder. The window tests build a fresh Started or Program, find controls by object name,
// act on them, and read the boxes, dialog titles and opened addresses that the recorder gathered.
// Tests of geometry or visibility show the form and wait until it is exposed, and tests of focus
// wait until it is active. Opening a bet list turns the controls on, so it comes before a report
// is run. The slots ending in _data supply rows to the slot of the same name, and the error box
// text is tested as a plain function without a window.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // With two draws loaded the cursor stands at 3, one past the count; without a history it stays
    // at 0, as the next test checks.
    void startUpLoadsTheHistory() {
        Started window;
        QVERIFY(window.recorder.errors.empty());
        QVERIFY(window.recorder.warnings.empty());
        QCOMPARE(window.program.model->DrawCount, 2);
        QCOMPARE(window.program.model->DrawCursor, 3);
        QCOMPARE(window.program.model->GameProfile.NumbersDrawn, 6);
        QCOMPARE(window.program.model->BetCount, 0);
        // A history alone does not turn the controls on: no bet list has been opened, so BetCount
        // is still 0.
        QVERIFY(!ControlsEnabled(window.program));
        // size() leaves out the frame that the window manager adds, so the design's outer size is
        // compared with the area inside that frame.
        QCOMPARE(window.program.form->size(),
                 QSize(kMainWindow.outerWidth, kMainWindow.outerHeight));
    }

    void startUpWithoutHistoryShowsTheBoxFirst() {
        Started window(std::nullopt);
        // The box is a question: it offers to make an empty history, here declined.
        QVERIFY(window.recorder.errors.empty());
        // A failed QCOMPARE returns from the test, so questions[0] below is read only when there
        // is exactly one question.
        QCOMPARE(window.recorder.questions.size(), 1u);
        // The player learns which folder the program looked in, what the file is and what to do.
        const QString text = window.recorder.questions[0].text;
        // The start and the end of the text are pinned separately, which leaves the wording
        // between them free apart from the one sentence looked for in the middle.
        QVERIFY2(text.startsWith(QStringLiteral("File not found.\n") +
                                 QDir::current().absoluteFilePath(QStringLiteral("6x45.txt")) +
                                 QStringLiteral("\n\nThis is the draw history")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Put your copy of the history there")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("Make it?")), qPrintable(text));
        // Declining the offer must leave the folder as it was.
        QVERIFY(!QFile::exists(QStringLiteral("6x45.txt")));
        // The caption was set before the history was read, so the box carries it.
        QCOMPARE(window.recorder.questions[0].title, QStringLiteral("Kolomir v1.1.0.0"));
        // windowVisible tells whether the window was on screen when the box came up; here the
        // question precedes the first show().
        QVERIFY(!window.recorder.questions[0].windowVisible);
        QCOMPARE(window.program.model->DrawCursor, 0);

        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        QVERIFY(!ControlsEnabled(window.program));
        // A bet list can be opened and reported on even with no draws loaded; the first report
        // line counts the two bets of kExampleBets.
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        QCOMPARE(Lines(ShowReport(window.program)).first(), QStringLiteral("Ставок = 2"));
    }

    // The added line is the one to be skipped: the cursor still ends at 3, as in
    // startUpLoadsTheHistory, and the skip gives one warning and no error.
    void startUpWarnsOfSkippedDraws() {
        Started window(kExampleHistory + "50001 1 2 3 4 5 6\n");
        QVERIFY(window.recorder.errors.empty());
        QCOMPARE(window.recorder.warnings.size(), 1u);
        QVERIFY(window.recorder.warnings[0].text.endsWith(
            QLatin1Char('\n') + QDir::current().absoluteFilePath(QStringLiteral("6x45.txt"))));
        // As with the question about a missing history, the warning comes before the window is
        // shown.
        QVERIFY(!window.recorder.warnings[0].windowVisible);
        QCOMPARE(window.program.model->DrawCursor, 3);
    }

    void caption_data() {
        QTest::addColumn<QByteArray>("record"); // empty: the program file has no record
        QTest::addColumn<QString>("caption");
        QTest::newRow("no record") << QByteArray() << "Kolomir";
        QTest::newRow("2.10.0.15") << RecordBytes(2, 10, 0, 15) << "Kolomir v2.10.0.15";
        // 65535 is the largest unsigned 16-bit number; a part read as signed would show up here as
        // a negative number.
        QTest::newRow("largest parts")
            << RecordBytes(65535, 65535, 65535, 65535) << "Kolomir v65535.65535.65535.65535";
    }

    void caption() {
        QFETCH(QByteArray, record);
        QFETCH(QString, caption);
        WorkFolder folder;
        ElfLayout layout;
        layout.content = record;
        // The "no record" row still writes an ELF file, but its section is called ".data", so no
        // version is found and the caption must be the bare name.
        if (record.isEmpty())
            layout.sectionName = ".data";
        const QString programPath = folder.Write(QStringLiteral("kolomir"), MakeElf(layout));
        Recorder recorder;
        // The program file is given by path, so the caption comes from the record just written
        // there and not from the test binary.
        Program program(recorder, programPath);
        QCOMPARE(program.form->windowTitle(), caption);
        QCOMPARE(program.form->ApplicationTitle(), caption);
        QCOMPARE(recorder.questions.size(), 1u); // no history here
        QCOMPARE(recorder.questions[0].title, caption);
    }

    // Each control at the design's default size, and how it follows a larger window: the view
    // area grows, "Show" and "Шаблон" keep to the top right. The views share the report area's
    // place.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // The three columns are factors of 0 or 1 that layout() multiplies by the growth of the
        // window.
        QTest::addColumn<int>("moves");  // with the right edge
        QTest::addColumn<int>("widens"); // with the right edge
        QTest::addColumn<int>("grows");  // with the bottom edge
        const auto row = [](std::string_view name, const Frame& frame, int moves, int widens,
                            int grows) {
            // newRow takes a null-terminated string, which a string_view need not be; the
            // temporary string lives until the end of the whole statement.
            QTest::newRow(std::string(name).c_str())
                << QString::fromUtf8(name)
                << QRect(frame.left, frame.top, frame.width, frame.height) << moves << widens
                << grows;
        };
        row(kMainWindow.banner.name, kMainWindow.banner.frame, 0, 0, 0);
        row(kViewTabsName, kTabsFrame, 0, 1, 0);
        row(kMainWindow.report.name, kMainWindow.report.frame, 0, 1, 1);
        row("Table_Bets", kMainWindow.report.frame, 0, 1, 1);
        row("View_Numbers", kMainWindow.report.frame, 0, 1, 1);
        row(kMainWindow.show.name, kMainWindow.show.frame, 1, 0, 0);
        row(kMainWindow.shablon.name, kMainWindow.shablon.frame, 1, 0, 0);
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(int, moves);
        QFETCH(int, widens);
        QFETCH(int, grows);
        Started window(std::nullopt);
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        // Table_Bets and View_Numbers are hidden behind the first tab at this point, yet they must
        // already have their place.
        auto* control = window.program.form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), geometry);
        // The window can be resized and maximized.
        QVERIFY(window.program.form->maximumWidth() > 4000);
        QVERIFY(window.program.form->windowFlags() & Qt::WindowMaximizeButtonHint);
        // The window becomes 300 wider and 150 taller. A row with 1, 0, 0 must move 300 to the
        // right at the same size; a row with 0, 1, 1 must keep its top left corner and become 300
        // wider and 150 taller.
        window.program.form->resize(kMainWindow.outerWidth + 300, kMainWindow.outerHeight + 150);
        QCOMPARE(control->geometry(),
                 geometry.translated(300 * moves, 0).adjusted(0, 0, 300 * widens, 150 * grows));
        // A smaller window hides what does not fit rather than squeeze it.
        window.program.form->resize(400, 300);
        // The default geometry has to come back exactly, so the enlargement just before must leave
        // no trace.
        QCOMPARE(control->geometry(), geometry);
    }

    void firstShownCentredOnTheDesktop() {
        Started window(std::nullopt);
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        // availableGeometry() leaves out panels and docks, while frameGeometry() below includes
        // the window's own frame, so it is the framed window that is centred in the usable area.
        const QRect desktop = window.program.form->screen()->availableGeometry();
        const QPoint off = window.program.form->frameGeometry().center() - desktop.center();
        // Centres are whole pixels, so odd sizes cause rounding. The limit is on |x| + |y|: an
        // offset of 1, 1 passes and 2, 1 fails.
        QVERIFY2(off.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
    }

    void controlsLookAsDrawn() {
        Started window(std::nullopt);
        QCOMPARE(Find<QPushButton>(window.program, "Button_Show")->text(), QStringLiteral("Show"));
        QVERIFY(Find<QPushButton>(window.program, "Button_Show")->font().bold());
        auto* shablon = Find<QCheckBox>(window.program, "Check_Shablon");
        QCOMPARE(shablon->text(), QStringLiteral("Шаблон"));
        QVERIFY(!shablon->isChecked());
        auto* memo = Find<ReportView>(window.program, "Memo1");
        QVERIFY(ReportText(*memo).isEmpty());
        // With the vertical bar always there, the width left for the text stays the same however
        // long the report grows.
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(Find<QWidget>(window.program, "Image_Banner")->cursor().shape(),
                 Qt::PointingHandCursor);
    }

    void menuBarInOrderWithoutShortcuts() {
        Started window(std::nullopt);
        auto* bar = Find<QMenuBar>(window.program, "MainMenu1");
        QStringList items;
        // A menu's name sits on the QMenu and not on the action that opens it, so the name is
        // taken from the menu where there is one. Menu_About has no menu and gives its own name.
        for (QAction* action : bar->actions())
            items << (action->menu() != nullptr ? action->menu()->objectName()
                                                : action->objectName()) +
                         QLatin1Char('=') + action->text();
        QCOMPARE(items, (QStringList{"Menu_File=File", "Menu_Draws=Draws", "Menu_Forum=Forum",
                                     "Menu_About=About..."}));
        QStringList fileItems;
        // The " (off)" suffix makes the enabled state part of the compared text, so one comparison
        // covers names, captions, order and state.
        for (QAction* action : Find<QMenu>(window.program, "Menu_File")->actions())
            fileItems << action->objectName() + QLatin1Char('=') + action->text() +
                             (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        QCOMPARE(fileItems,
                 (QStringList{"Menu_Open=Open...", "Menu_SaveReport=Save report... (off)",
                              "Menu_Export=Export... (off)", "Menu_Exit=Exit"}));
        QStringList drawsItems;
        for (QAction* action : Find<QMenu>(window.program, "Menu_Draws")->actions())
            drawsItems << action->objectName() + QLatin1Char('=') + action->text() +
                              (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        // Neither entry is off, although this window started without a history.
        QCOMPARE(drawsItems,
                 (QStringList{"Menu_AddDraw=Add draw...", "Menu_PasteDraws=Paste draws..."}));
        const QList<QAction*> all = bar->actions() +
                                    Find<QMenu>(window.program, "Menu_File")->actions() +
                                    Find<QMenu>(window.program, "Menu_Draws")->actions();
        // An '&' in the text would give the item an Alt key, so both that and real shortcuts are
        // ruled out, for the bar and for the entries of both menus.
        for (QAction* action : all) {
            QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->text()));
            QVERIFY2(!action->text().contains(QLatin1Char('&')), qPrintable(action->text()));
        }
    }

    // Each item does what its caption says.
    void menuItemsRunTheirCommands() {
        Started window;
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        // The address lands in the recorder's list, where it can be compared as a whole.
        Find<QAction>(window.program, "Menu_Forum")->trigger();
        QCOMPARE(window.recorder.opened, (std::vector<QUrl>{QUrl(QString::fromUtf8(Url_Forum))}));
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        QCOMPARE(window.recorder.dialogTitles,
                 QStringList{QStringLiteral("Открыть список ставок")});
        QVERIFY(ControlsEnabled(window.program));
        ShowReport(window.program);
        // Saving was off at the start and is on once a report has been shown.
        QVERIFY(Find<QAction>(window.program, "Menu_SaveReport")->isEnabled());
        Find<QAction>(window.program, "Menu_SaveReport")->trigger(); // cancelled
        // The first title came from opening the list, so a count of 2 means that saving asked for
        // a file exactly once.
        QCOMPARE(window.recorder.dialogTitles.size(), 2);
        QCOMPARE(window.recorder.dialogTitles.back(), QStringLiteral("Save report"));
    }

    void focusGoesTabsMemoShowShablon() {
        Started window;
        window.program.form->show();
        // Being exposed is not enough here: focusWidget() is null until the window is active, and
        // the loop below dereferences it.
        QVERIFY(QTest::qWaitForWindowActive(window.program.form.get()));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window.program, "Memo1"));
        // "Show" and "Шаблон" take the focus only once they are on.
        Find<QWidget>(window.program, "Button_Show")->setEnabled(true);
        Find<QWidget>(window.program, "Check_Shablon")->setEnabled(true);
        QStringList order;
        // The name is noted before each Tab, so four rounds list the whole ring and the fourth Tab
        // leads back to Memo1, which the last line checks.
        for (int i = 0; i < 4; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"Memo1", "Button_Show", "Check_Shablon", "Tabs_Views"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Memo1"));
    }

    // The tabs and Ctrl+Tab / Ctrl+Shift+Tab show one view at a time, the keys giving it the
    // focus; File > Export... is on only for a table view with rows.
    void tabsAndCtrlTabSwitchTheViews() {
        Started window;
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowActive(window.program.form.get()));
        auto* tabs = Find<QTabBar>(window.program, "Tabs_Views");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Bets"));
        const QStringList views{"Memo1", "Table_Bets", "View_Numbers"};
        // The widget shown and the widget that takes the keys differ only for the third view,
        // where View_Numbers is shown and Table_Numbers has the focus.
        const QStringList keyed{"Memo1", "Table_Bets", "Table_Numbers"};
        auto* exportItem = Find<QAction>(window.program, "Menu_Export");
        // A failed QCOMPARE in here returns from the lambda only; the test counts as failed but
        // goes on with the next step.
        const auto check = [&](int view, bool exportOn, bool focused) {
            QCOMPARE(tabs->currentIndex(), view);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(Find<QWidget>(window.program, qPrintable(views[i]))->isVisible(),
                         i == view);
            QCOMPARE(exportItem->isEnabled(), exportOn);
            if (focused)
                QCOMPARE(QApplication::focusWidget()->objectName(), keyed[view]);
        };
        check(0, false, true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        check(1, false, true); // no run yet
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        // The numbers table has rows before any run, so exporting is already possible, unlike in
        // the bets view just before.
        check(2, true, true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        check(0, false, true);
        // Qt reports Shift+Tab as Key_Backtab. From view 0 it wraps round to view 2, as Ctrl+Tab
        // wrapped from 2 to 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        check(2, true, true);

        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        ShowReport(window.program);
        // After a run the bets table has rows, so exporting turns on. Choosing a tab directly
        // promises nothing about the focus, so that is not checked.
        tabs->setCurrentIndex(1);
        check(1, true, false);
        // The report view never allows exporting, not even with a report in it.
        tabs->setCurrentIndex(0);
        check(0, false, false);
    }

    // From the keyboard alone: the list opened, Enter runs it.
    void afterAnOpenEnterRunsTheList() {
        Started window;
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowActive(window.program.form.get()));
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        // The key press below goes to whichever widget has the focus, so this must hold for Return
        // to reach "Show".
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window.program, "Button_Show"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(ReportText(*Find<ReportView>(window.program, "Memo1"))
                    .contains(QStringLiteral("Ставок = 2")));
    }

    void showMarksItsFocusWithADottedFrame() {
        Started window;
        // The list is opened first because a disabled button cannot take the focus.
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowActive(window.program.form.get()));
        auto* show = Find<QPushButton>(window.program, "Button_Show");
        // Pixels in the caption's colour along the top of the frame, 4 pixels in.
        const auto markPixels = [show] {
            const QImage image = show->grab().toImage();
            const QColor text = show->palette().color(QPalette::ButtonText);
            // The grabbed image is in device pixels: at a scale of 2 the row 4 pixels in is row 8
            // of the image.
            const int y = int(4 * image.devicePixelRatio());
            int count = 0;
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Lightness runs from 0 to 255; a margin of 60 still counts pixels that smoothing
                // has blended a little with the background.
                count += std::abs(pixel.lightness() - text.lightness()) < 60 ? 1 : 0;
            }
            return std::pair(count, image.width());
        };
        Find<QWidget>(window.program, "Memo1")->setFocus();
        // Without the focus the row must hold no such pixel, which shows that those counted later
        // come from the mark.
        QCOMPARE(markPixels().first, 0);
        show->setFocus();
        const auto [marked, width] = markPixels();
        // Dots leave gaps, so a quarter of the row is enough: 20 marked pixels for a width of 80.
        // Both numbers are in image pixels, so the scale does not matter.
        QVERIFY2(marked >= width / 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(marked).arg(width)));
    }

    void exitClosesTheWindow() {
        Started window(std::nullopt);
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        // The window was shown first because isVisible() would also be false for one that never
        // appeared.
        Find<QAction>(window.program, "Menu_Exit")->trigger();
        QVERIFY(!window.program.form->isVisible());
    }

    // A full stop is added when the last character sorts after '.', which is 0x2E: '/' is 0x2F and
    // gets one, while '!' at 0x21 and the quote at 0x27 do not. Cyrillic must count as after '.',
    // although its UTF-8 bytes are negative where char is signed. An empty message has no last
    // character and stays empty.
    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "File not found"
                                << "File not found.";
        QTest::newRow("digit") << "I/O error 5"
                               << "I/O error 5.";
        QTest::newRow("Cyrillic") << "Ошибка"
                                  << "Ошибка.";
        QTest::newRow("slash sorts after '.'") << "path/"
                                               << "path/.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation sorts before '.'") << "Stop!"
                                                      << "Stop!";
        QTest::newRow("quote sorts before '.'") << "'12345678901'"
                                                << "'12345678901'";
        QTest::newRow("empty") << ""
                               << "";
        // The message has 1 + 300 + 30 = 331 characters. The first 60 kept are the quote and 59
        // digits, the last 60 are 30 digits and the 30 characters from the closing quote on, with
        // an ellipsis between. The digits are all alike, so left(30) can stand for the last 30.
        const QString digits(300, QLatin1Char('1'));
        QTest::newRow("a huge number keeps both ends")
            << QStringLiteral("'%1' is not a valid integer value").arg(digits)
            << QStringLiteral("'%1\u2026%2' is not a valid integer value.")
                   .arg(digits.left(59), digits.left(30));
    }

    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // Both conversions use UTF-8, so the Cyrillic row and the ellipsis come through unchanged.
        QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), shown);
    }
};

// This main creates a QApplication, which the widgets need.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
