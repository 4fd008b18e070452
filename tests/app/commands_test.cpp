#include "app/seams.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <clocale>
#include <string>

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
} // namespace

// File > Open and "Show": what the player does once the window is up.
class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Reports with ".", whatever the locale of the machine that runs the tests.
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, "C");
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
        OpenList(program, recorder, folder.Write(QStringLiteral("empty.txt"), ""));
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
            OpenList(program, recorder, folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        }
        OpenList(program, recorder, QString());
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
            OpenList(program, recorder, folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        }
        OpenList(program, recorder,
                 folder.Write(QStringLiteral("bad.txt"), "1 2 3 4 5 6\n1 2 3 4 5 99999999999\n"));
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
        OpenList(program, recorder,
                 folder.Write(QStringLiteral("mine.txt"), kExampleBets + "1 2 3 4 0 0\n"));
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
        OpenList(program, recorder, folder.Write(QStringLiteral("bets.txt"), kExampleBets));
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

    // The separator is the C library's (the separator tests start the window in real locales);
    // the toolkit's own locale, which can disagree with it, has no say.
    void numbersUseTheCLibrarysSeparator_data() {
        QTest::addColumn<QLocale>("toolkitLocale");
        QTest::addColumn<QString>("returnLine");
        QTest::newRow("C") << QLocale::c() << "Возврат, % = 33.3333333333333";
        QTest::newRow("toolkit Russian")
            << QLocale(QLocale::Russian, QLocale::Russia) << "Возврат, % = 33.3333333333333";
    }

    void numbersUseTheCLibrarysSeparator() {
        QFETCH(QLocale, toolkitLocale);
        QFETCH(QString, returnLine);
        const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(toolkitLocale);
        WorkFolder folder;
        folder.Write(QStringLiteral("6x45.txt"), "1 3 11 25 29 38 40\n");
        Recorder recorder;
        Program program(recorder);
        // One bet with two matches wins 50; three bets cost 150.
        OpenList(
            program, recorder,
            folder.Write(QStringLiteral("bets.txt"), "3 11 1 2 4 5\n1 2 4 5 6 7\n1 2 4 5 6 8\n"));
        const QStringList lines = Lines(ShowReport(program));
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, numeric.c_str());
        QVERIFY2(lines.contains(returnLine), qPrintable(lines.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
