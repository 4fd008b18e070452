#include "app/seams.h"
#include "elf_fixture.h"
#include "window_fixture.h"

#include "app/report_view.h"
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
using namespace kolomir;
using namespace kolomir::test;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startUpLoadsTheHistory() {
        WorkFolder folder;
        folder.Write(QStringLiteral("6x45.txt"), kExampleHistory);
        Recorder recorder;
        Program program(recorder);
        QVERIFY(recorder.errors.empty());
        QVERIFY(recorder.warnings.empty());
        QCOMPARE(program.model->DrawCount, 2);
        QCOMPARE(program.model->DrawCursor, 3);
        QCOMPARE(program.model->GameProfile.NumbersDrawn, 6);
        QCOMPARE(program.model->BetCount, 0);
        QVERIFY(!ControlsEnabled(program));
        QCOMPARE(program.form->size(), QSize(500, 550));
    }

    void startUpWithoutHistoryShowsTheBoxFirst() {
        WorkFolder folder;
        Recorder recorder;
        Program program(recorder);
        QCOMPARE(recorder.errors.size(), 1u);
        QCOMPARE(recorder.errors[0].text, QStringLiteral("File not found."));
        // The caption was set before the history was read, so the box carries it.
        QCOMPARE(recorder.errors[0].title, QStringLiteral("Kolomir v1.1.0.0"));
        QVERIFY(!recorder.errors[0].windowVisible);
        QCOMPARE(program.model->DrawCursor, 0);

        program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(program.form.get()));
        QVERIFY(!ControlsEnabled(program));
        OpenList(program, recorder, folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        QCOMPARE(Lines(ShowReport(program)).first(), QStringLiteral("Ставок = 2"));
    }

    void startUpWarnsOfSkippedDraws() {
        WorkFolder folder;
        folder.Write(QStringLiteral("6x45.txt"), kExampleHistory + "50001 1 2 3 4 5 6\n");
        Recorder recorder;
        Program program(recorder);
        QVERIFY(recorder.errors.empty());
        QCOMPARE(recorder.warnings.size(), 1u);
        QVERIFY(recorder.warnings[0].text.contains(QStringLiteral("6x45.txt")));
        QVERIFY(!recorder.warnings[0].windowVisible);
        QCOMPARE(program.model->DrawCursor, 3);
    }

    void caption_data() {
        QTest::addColumn<QByteArray>("record"); // empty: the program file has no record
        QTest::addColumn<QString>("caption");
        QTest::newRow("no record") << QByteArray() << "Kolomir";
        QTest::newRow("2.10.0.15") << RecordBytes(2, 10, 0, 15) << "Kolomir v2.10.0.15";
        QTest::newRow("largest parts")
            << RecordBytes(65535, 65535, 65535, 65535) << "Kolomir v65535.65535.65535.65535";
    }

    void caption() {
        QFETCH(QByteArray, record);
        QFETCH(QString, caption);
        WorkFolder folder;
        ElfLayout layout;
        layout.content = record;
        if (record.isEmpty())
            layout.sectionName = ".data";
        const QString programPath = folder.Write(QStringLiteral("kolomir"), MakeElf(layout));
        Recorder recorder;
        Program program(recorder, programPath);
        QCOMPARE(program.form->windowTitle(), caption);
        QCOMPARE(program.form->ApplicationTitle(), caption);
        QCOMPARE(recorder.errors.size(), 1u); // no history here
        QCOMPARE(recorder.errors[0].title, caption);
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("banner") << "Image_Banner" << QRect(16, 9, 468, 60);
        QTest::newRow("report") << "Memo1" << QRect(16, 88, 329, 337);
        QTest::newRow("show") << "Button_Show" << QRect(370, 88, 105, 41);
        QTest::newRow("shablon") << "Check_Shablon" << QRect(369, 144, 97, 17);
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        WorkFolder folder;
        Recorder recorder;
        Program program(recorder);
        program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(program.form.get()));
        auto* control = program.form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), geometry);
        program.form->resize(800, 300);
        QCOMPARE(control->geometry(), geometry);
    }

    void firstShownCentredOnTheDesktop() {
        WorkFolder folder;
        Recorder recorder;
        Program program(recorder);
        program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(program.form.get()));
        const QRect desktop = program.form->screen()->availableGeometry();
        const QPoint off = program.form->frameGeometry().center() - desktop.center();
        QVERIFY2(off.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
    }

    void controlsLookAsDrawn() {
        WorkFolder folder;
        Recorder recorder;
        Program program(recorder);
        QCOMPARE(Find<QPushButton>(program, "Button_Show")->text(), QStringLiteral("Show"));
        QVERIFY(Find<QPushButton>(program, "Button_Show")->font().bold());
        auto* shablon = Find<QCheckBox>(program, "Check_Shablon");
        QCOMPARE(shablon->text(), QStringLiteral("Шаблон"));
        QVERIFY(!shablon->isChecked());
        auto* memo = Find<ReportView>(program, "Memo1");
        QVERIFY(memo->toPlainText().isEmpty());
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(Find<QWidget>(program, "Image_Banner")->cursor().shape(), Qt::PointingHandCursor);
    }

    void menuBarInOrderWithoutShortcuts() {
        WorkFolder folder;
        Recorder recorder;
        Program program(recorder);
        auto* bar = Find<QMenuBar>(program, "MainMenu1");
        QStringList items;
        for (QAction* action : bar->actions())
            items << action->text();
        QCOMPARE(items, (QStringList{"File", "Forum", "About..."}));
        QCOMPARE(bar->actions()[0]->menu(), Find<QMenu>(program, "Menu_File"));
        QStringList fileItems;
        for (QAction* action : Find<QMenu>(program, "Menu_File")->actions())
            fileItems << action->objectName() + QLatin1Char('=') + action->text();
        QCOMPARE(fileItems, (QStringList{"Menu_Open=Open...", "Menu_SaveReport=Save report...",
                                         "Menu_Exit=Exit"}));
        const QList<QAction*> all = bar->actions() + Find<QMenu>(program, "Menu_File")->actions();
        for (QAction* action : all) {
            QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->text()));
            QVERIFY2(!action->text().contains(QLatin1Char('&')), qPrintable(action->text()));
        }
    }

    void focusGoesMemoShowShablon() {
        WorkFolder folder;
        folder.Write(QStringLiteral("6x45.txt"), kExampleHistory);
        Recorder recorder;
        Program program(recorder);
        OpenList(program, recorder, folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        program.form->show();
        QVERIFY(QTest::qWaitForWindowActive(program.form.get()));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(program, "Memo1"));
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"Memo1", "Button_Show", "Check_Shablon"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Memo1"));
    }

    void exitClosesTheWindow() {
        WorkFolder folder;
        Recorder recorder;
        Program program(recorder);
        program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(program.form.get()));
        Find<QAction>(program, "Menu_Exit")->trigger();
        QVERIFY(!program.form->isVisible());
    }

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
        const QString digits(300, QLatin1Char('1'));
        QTest::newRow("a huge number keeps both ends")
            << QStringLiteral("'%1' is not a valid integer value").arg(digits)
            << QStringLiteral("'%1\u2026%2' is not a valid integer value.")
                   .arg(digits.left(59), digits.left(30));
    }

    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
