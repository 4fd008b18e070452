#include "app/seams.h"
#include "elf_fixture.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace kolomir;
using namespace kolomir::test;

namespace {

const QStringList kExampleReport = {
    QStringLiteral("1: 4"),
    QStringLiteral("2: 32"),
    QStringLiteral("Ставок = 2"),
    QStringLiteral("Расход = 200"),
    QStringLiteral("Доход = 2250"),
    QStringLiteral("Общая прибыль = 2050"),
    QStringLiteral("Возврат, % = 1125"),
    QString(),
    QStringLiteral("Комба [color=#4000FF](3, [/color][color=#FF0000]11[/color][color=#4000FF], "
                   "17, [/color][color=#FF0000]25[/color][color=#4000FF], [/color][color=#FF0000]"
                   "38[/color][color=#4000FF], 44)[/color] выбила 3 совпадения!"),
    QString(),
    QStringLiteral("Kols[]"),
    QStringLiteral("0 = 1"),
    QStringLiteral("1 = 0"),
    QStringLiteral("2 = 1"),
    QStringLiteral("3 = 1"),
    QStringLiteral("4 = 1"),
    QStringLiteral("5 = 0"),
    QStringLiteral("6 = 0"),
};

template <class T> T* Find(const Program& program, const char* name) {
    T* found = program.form->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no %s in the main window", name);
    return found;
}

bool ControlsEnabled(const Program& program) {
    const bool show = Find<QPushButton>(program, "Button_Show")->isEnabled();
    const bool shablon = Find<QCheckBox>(program, "Check_Shablon")->isEnabled();
    if (show != shablon)
        qFatal("the report controls disagree");
    return show;
}

QString Report(const Program& program) {
    return Find<QPlainTextEdit>(program, "Memo1")->toPlainText();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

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
        recorder.choices << folder.Write(QStringLiteral("bets.txt"), kExampleBets);
        Find<QAction>(program, "Menu_Open")->trigger();
        Find<QPushButton>(program, "Button_Show")->click();
        QCOMPARE(Lines(Report(program)).first(), QStringLiteral("Ставок = 2"));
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
        ElfSpec spec;
        spec.content = record;
        if (record.isEmpty())
            spec.sectionName = ".data";
        const QString programPath = folder.Write(QStringLiteral("kolomir"), MakeElf(spec));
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
        auto* memo = Find<QPlainTextEdit>(program, "Memo1");
        QVERIFY(memo->toPlainText().isEmpty());
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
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
        QCOMPARE(fileItems, (QStringList{"Menu_Open=Open...", "Menu_Exit=Exit"}));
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
        recorder.choices << folder.Write(QStringLiteral("bets.txt"), kExampleBets);
        Find<QAction>(program, "Menu_Open")->trigger();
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

    void openingAListEnablesTheControls() {
        WorkFolder folder;
        folder.Write(QStringLiteral("6x45.txt"), kExampleHistory);
        Recorder recorder;
        Program program(recorder);
        const QString first = folder.Write(QStringLiteral("first.txt"), kExampleBets);
        const QString second = folder.Write(QStringLiteral("second"), "1 2 3 4 5 6\n");
        recorder.choices << first << second;
        Find<QAction>(program, "Menu_Open")->trigger();
        QVERIFY(ControlsEnabled(program));
        QCOMPARE(program.model->BetCount, 2);
        Find<QAction>(program, "Menu_Open")->trigger();
        QCOMPARE(program.model->BetCount, 1);
        QCOMPARE(recorder.dialogTitles, QStringList(2, QStringLiteral("Открыть список ставок")));
        // The dialog offers the file chosen last.
        QCOMPARE(recorder.offeredFiles.value(1), first);
        QVERIFY(recorder.errors.empty());
        QVERIFY(recorder.warnings.empty());
    }

    void theDialogOffersEveryFile() {
        WorkFolder folder;
        folder.Write(QStringLiteral("bets"), kExampleBets);
        folder.Write(QStringLiteral("bets.txt"), kExampleBets);
        Recorder recorder;
        Program program(recorder);
        QString filterShown;
        QStringList filesShown;
        recorder.inspect = [&](QFileDialog& dialog) {
            dialog.setDirectory(QDir::currentPath());
            dialog.show();
            // Qt's own dialog names its parts; the folder is listed in the background.
            auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
            QVERIFY(list != nullptr);
            QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
            for (int row = 0; row < 2; ++row)
                filesShown << list->model()->index(row, 0, list->rootIndex()).data().toString();
            filterShown =
                dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
            dialog.hide();
        };
        Find<QAction>(program, "Menu_Open")->trigger();
        QCOMPARE(filterShown, QStringLiteral("Все (*.*)"));
        filesShown.sort();
        QCOMPARE(filesShown, (QStringList{"bets", "bets.txt"}));
    }

    void anEmptyListStillEnables() {
        WorkFolder folder;
        folder.Write(QStringLiteral("6x45.txt"), kExampleHistory);
        Recorder recorder;
        Program program(recorder);
        recorder.choices << folder.Write(QStringLiteral("empty.txt"), "");
        Find<QAction>(program, "Menu_Open")->trigger();
        QVERIFY(ControlsEnabled(program));
        QCOMPARE(program.model->BetCount, 0);
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<bool>("listBefore");
        QTest::newRow("before any list") << false;
        QTest::newRow("after a list") << true;
    }

    void cancelChangesNothing() {
        QFETCH(bool, listBefore);
        WorkFolder folder;
        folder.Write(QStringLiteral("6x45.txt"), kExampleHistory);
        Recorder recorder;
        Program program(recorder);
        if (listBefore) {
            recorder.choices << folder.Write(QStringLiteral("bets.txt"), kExampleBets);
            Find<QAction>(program, "Menu_Open")->trigger();
        }
        recorder.choices << QString();
        Find<QAction>(program, "Menu_Open")->trigger();
        QCOMPARE(recorder.dialogTitles.size(), listBefore ? 2 : 1);
        QCOMPARE(ControlsEnabled(program), listBefore);
        QCOMPARE(program.model->BetCount, listBefore ? 2 : 0);
        QVERIFY(recorder.errors.empty());
    }

    void aFailingListKeepsTheControls_data() {
        QTest::addColumn<bool>("listBefore");
        QTest::newRow("before any list") << false;
        QTest::newRow("after a list") << true;
    }

    void aFailingListKeepsTheControls() {
        QFETCH(bool, listBefore);
        WorkFolder folder;
        folder.Write(QStringLiteral("6x45.txt"), kExampleHistory);
        Recorder recorder;
        Program program(recorder);
        if (listBefore) {
            recorder.choices << folder.Write(QStringLiteral("bets.txt"), kExampleBets);
            Find<QAction>(program, "Menu_Open")->trigger();
        }
        recorder.choices << folder.Write(QStringLiteral("bad.txt"),
                                         "1 2 3 4 5 6\n1 2 3 4 5 99999999999\n");
        Find<QAction>(program, "Menu_Open")->trigger();
        QCOMPARE(recorder.errors.size(), 1u);
        QCOMPARE(recorder.errors[0].title, QStringLiteral("Kolomir v1.1.0.0"));
        QVERIFY(recorder.errors[0].text.endsWith(QLatin1Char('.')));
        QCOMPARE(ControlsEnabled(program), listBefore);
        QCOMPARE(program.model->BetCount, 1); // the bet before the failing line stays
    }

    void aListWithSkippedLinesWarns() {
        WorkFolder folder;
        folder.Write(QStringLiteral("6x45.txt"), kExampleHistory);
        Recorder recorder;
        Program program(recorder);
        recorder.choices << folder.Write(QStringLiteral("mine.txt"),
                                         kExampleBets + "1 2 3 4 0 0\n");
        Find<QAction>(program, "Menu_Open")->trigger();
        QVERIFY(recorder.errors.empty());
        QCOMPARE(recorder.warnings.size(), 1u);
        QVERIFY(recorder.warnings[0].text.contains(QStringLiteral("mine.txt")));
        QVERIFY(ControlsEnabled(program));
        QCOMPARE(program.model->BetCount, 2);
    }

    void showWritesTheReport_data() {
        QTest::addColumn<bool>("shablon");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain") << false << kExampleReport;
        QStringList bands = kExampleReport;
        bands[0] = QStringLiteral("1: 4;; 2, 2, 0, 4, 1, 3, ");
        bands[1] = QStringLiteral("2: 32;; 4, 2, 0, 2, 1, 3, ");
        QTest::newRow("with band counters") << true << bands;
    }

    void showWritesTheReport() {
        QFETCH(bool, shablon);
        QFETCH(QStringList, expected);
        WorkFolder folder;
        folder.Write(QStringLiteral("6x45.txt"), kExampleHistory);
        Recorder recorder;
        Program program(recorder);
        recorder.choices << folder.Write(QStringLiteral("bets.txt"), kExampleBets);
        Find<QAction>(program, "Menu_Open")->trigger();
        auto* memo = Find<QPlainTextEdit>(program, "Memo1");
        memo->setPlainText(QStringLiteral("typed by the player"));
        Find<QCheckBox>(program, "Check_Shablon")->setChecked(shablon);
        Find<QPushButton>(program, "Button_Show")->click();
        QCOMPARE(Lines(memo->toPlainText()), expected);
        QVERIFY(memo->textCursor().atEnd());
        // A second run replaces the report rather than adding to it.
        Find<QPushButton>(program, "Button_Show")->click();
        QCOMPARE(Lines(memo->toPlainText()), expected);
        QVERIFY(recorder.errors.empty());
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
    }

    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
