// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report_view.h"
#include "app/seams.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <clocale>
#include <string>

using namespace kolomir;
using namespace kolomir::test;

namespace {

// The lines expected for kExampleBets. The figures hang together: 2250 won less 200 spent is 2050,
// and the return is winnings over spending, 2250 / 200 = 1125 %, not profit over spending. In the
// coloured line the red numbers 11, 25 and 38 are the three matches it reports.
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
        // Both locales are set because they are separate: QLocale serves Qt's own formatting,
        // LC_NUMERIC the C library's. On Unix the QApplication made by QTEST_MAIN takes the C
        // locale from the environment, so it has to be put back to "C" after that, here.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, "C");
    }

    void openingAListEnablesTheControls() {
        Started window;
        const QString first = window.folder.Write(QStringLiteral("first.txt"), kExampleBets);
        const QString second = window.folder.Write(QStringLiteral("second"), "1 2 3 4 5 6\n");
        // One answer for each of the two triggers below, used in this order.
        window.recorder.choices << first << second;
        Find<QAction>(window.program, "Menu_Open")->trigger();
        QVERIFY(ControlsEnabled(window.program));
        QCOMPARE(window.program.model->BetCount, 2);
        Find<QAction>(window.program, "Menu_Open")->trigger();
        // The second list has one line, so a count of 1 shows that it replaced the first; adding
        // to it would give 3.
        QCOMPARE(window.program.model->BetCount, 1);
        QCOMPARE(window.recorder.dialogTitles,
                 QStringList(2, QStringLiteral("Открыть список ставок")));
        // The dialog offers the file chosen last.
        QCOMPARE(window.recorder.offeredFiles.value(1), first);
        QVERIFY(window.recorder.errors.empty());
        QVERIFY(window.recorder.warnings.empty());
    }

    void theDialogOffersEveryFile() {
        WorkFolder folder;
        // A name without an extension is the telling case: a filter such as *.txt or even a
        // literal *.* match would hide it.
        folder.Write(QStringLiteral("bets"), kExampleBets);
        folder.Write(QStringLiteral("bets.txt"), kExampleBets);
        Recorder recorder;
        Program program(recorder);
        QString filterShown;
        QStringList filesShown;
        // Runs while trigger() below is still going, so the results are copied into locals of the
        // test and compared once it returns.
        recorder.inspect = [&](QFileDialog& dialog) {
            dialog.setDirectory(QDir::currentPath());
            dialog.show();
            // Qt's own dialog names its parts; the folder is listed in the background.
            auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
            QVERIFY(list != nullptr);
            // Polls with events running until both files are listed. On failure the macro returns
            // from this lambda only, which leaves `filterShown` empty, so the test also fails
            // after the trigger.
            QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
            for (int row = 0; row < 2; ++row)
                filesShown << list->model()->index(row, 0, list->rootIndex()).data().toString();
            filterShown =
                dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
            dialog.hide();
        };
        Find<QAction>(program, "Menu_Open")->trigger();
        QCOMPARE(filterShown, QStringLiteral("Все (*.*)"));
        // The order of rows in the dialog is not part of the check.
        filesShown.sort();
        QCOMPARE(filesShown, (QStringList{"bets", "bets.txt"}));
    }

    void anEmptyListStillEnables() {
        Started window;
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("empty.txt"), ""));
        // A count of 0 is also what the model holds with no list at all, so the enabled controls
        // are what tell an empty list from a missing one.
        QVERIFY(ControlsEnabled(window.program));
        QCOMPARE(window.program.model->BetCount, 0);
    }

    void cancelOrFailureKeepsTheControls_data() {
        QTest::addColumn<bool>("listBefore");
        QTest::addColumn<QByteArray>("list"); // empty: the dialog is cancelled
        QTest::addColumn<int>("betCount");
        const QByteArray bad = "1 2 3 4 5 6\n1 2 3 4 5 99999999999\n";
        QTest::newRow("cancel before any list") << false << QByteArray() << 0;
        QTest::newRow("cancel after a list") << true << QByteArray() << 2;
        // Nothing of a list that fails half way: the list read before stays whole.
        QTest::newRow("failure before any list") << false << bad << 0;
        QTest::newRow("failure after a list") << true << bad << 2;
    }

    void cancelOrFailureKeepsTheControls() {
        QFETCH(bool, listBefore);
        QFETCH(QByteArray, list);
        QFETCH(int, betCount);
        Started window;
        if (listBefore) {
            OpenList(window.program, window.recorder,
                     window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        }
        // An empty path stands for a cancelled dialog; otherwise the broken list is written and
        // chosen.
        const QString path =
            list.isEmpty() ? QString() : window.folder.Write(QStringLiteral("bad.txt"), list);
        OpenList(window.program, window.recorder, path);
        // Each OpenList shows one dialog, so a list read beforehand adds one title.
        QCOMPARE(window.recorder.dialogTitles.size(), listBefore ? 2 : 1);
        QCOMPARE(ControlsEnabled(window.program), listBefore);
        QCOMPARE(window.program.model->BetCount, betCount);
        QCOMPARE(window.recorder.errors.size(), list.isEmpty() ? 0u : 1u);
        // Runs no turn after a cancel and one after a failure, as the size check above has
        // settled.
        for (const ShownBox& box : window.recorder.errors) {
            QCOMPARE(box.title, QStringLiteral("Kolomir v1.1.0.0"));
            // Both values go into a single arg() call, which fills the places in one pass; with
            // chained calls a "%2" inside the path would itself be replaced. The last sentence of
            // the message depends on whether a list was loaded before.
            QCOMPARE(box.text,
                     QStringLiteral("'99999999999' is not a valid integer value.\n%1, line 2\n\n%2")
                         .arg(path, listBefore ? QStringLiteral(
                                                     "The bet list read before stays as it was.")
                                               : QStringLiteral("No bet list is loaded.")));
        }
    }

    void aListWithSkippedLinesWarns() {
        Started window;
        // The added line holds six valid integers, so it does not fail as a bad number does. It is
        // skipped for its zeros: the count stays at 2, with one warning and no error.
        const QString path =
            window.folder.Write(QStringLiteral("mine.txt"), kExampleBets + "1 2 3 4 0 0\n");
        OpenList(window.program, window.recorder, path);
        QVERIFY(window.recorder.errors.empty());
        QCOMPARE(window.recorder.warnings.size(), 1u);
        QVERIFY(window.recorder.warnings[0].text.contains(QStringLiteral("\"mine.txt\"")));
        QVERIFY(window.recorder.warnings[0].text.endsWith(QLatin1Char('\n') + path));
        QVERIFY(ControlsEnabled(window.program));
        QCOMPARE(window.program.model->BetCount, 2);
    }

    void showWritesTheReport_data() {
        QTest::addColumn<bool>("shablon");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("plain") << false << kExampleReport;
        // The box changes only the first two lines; the rest of the report must stay identical.
        // The trailing comma and space belong to the expected text.
        QStringList bands = kExampleReport;
        bands[0] = QStringLiteral("1: 4;; 2, 2, 0, 4, 1, 3, ");
        bands[1] = QStringLiteral("2: 32;; 4, 2, 0, 2, 1, 3, ");
        QTest::newRow("with band counters") << true << bands;
    }

    void showWritesTheReport() {
        QFETCH(bool, shablon);
        QFETCH(QStringList, expected);
        Started window;
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        auto* memo = Find<ReportView>(window.program, "Memo1");
        // Set in both rows, so neither depends on the state the box starts in.
        Find<QCheckBox>(window.program, "Check_Shablon")->setChecked(shablon);
        Find<QPushButton>(window.program, "Button_Show")->click();
        QCOMPARE(Lines(ReportText(*memo)), expected);
        QVERIFY(CaretAtEnd(*memo));
        // A second run replaces the report rather than adding to it.
        Find<QPushButton>(window.program, "Button_Show")->click();
        QCOMPARE(Lines(ReportText(*memo)), expected);
        QVERIFY(window.recorder.errors.empty());
    }

    // The separator is the C library's (the separator tests start the window in real locales);
    // the toolkit's own locale, which can disagree with it, has no say.
    void numbersUseTheCLibrarysSeparator_data() {
        QTest::addColumn<QLocale>("toolkitLocale");
        QTest::addColumn<QString>("returnLine");
        // 50 won on 150 spent is 33.33... %, printed to 15 significant digits: two before the
        // point and 13 after. A fraction is needed here, since the whole 1125 of the example
        // report would show no separator.
        QTest::newRow("C") << QLocale::c() << "Возврат, % = 33.3333333333333";
        QTest::newRow("toolkit Russian")
            << QLocale(QLocale::Russian, QLocale::Russia) << "Возврат, % = 33.3333333333333";
    }

    void numbersUseTheCLibrarysSeparator() {
        QFETCH(QLocale, toolkitLocale);
        QFETCH(QString, returnLine);
        // Copied into a string because a later setlocale call may overwrite the text that the
        // returned pointer refers to.
        const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(toolkitLocale);
        // Started after both locales are set, so the window sees them from its construction on.
        // The leading 1 does not count as a match: the first bet holds 1, 3 and 11 and still has
        // two.
        Started window("1 3 11 25 29 38 40\n");
        // One bet with two matches wins 50; three bets cost 150.
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"),
                                     "3 11 1 2 4 5\n1 2 4 5 6 7\n1 2 4 5 6 8\n"));
        const QStringList lines = Lines(ShowReport(window.program));
        // The locales are restored before the check, because a failing QVERIFY2 returns at once
        // and would leave the changed ones to the tests that follow.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, numeric.c_str());
        QVERIFY2(lines.contains(returnLine), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    void enterOnAFocusedShowRunsTheCheck_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // A QPushButton clicks on Space by itself, but on Enter only when it is a default or
    // auto-default button, so the three keys can take different routes to the same report.
    void enterOnAFocusedShowRunsTheCheck() {
        QFETCH(int, key);
        Started window;
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        window.program.form->show();
        // Keyboard focus takes effect only in an active window, so being exposed is not enough and
        // this wait comes before setFocus().
        QVERIFY(QTest::qWaitForWindowActive(window.program.form.get()));
        auto* show = Find<QPushButton>(window.program, "Button_Show");
        show->setFocus();
        QTest::keyClick(show, Qt::Key(key));
        QCOMPARE(Lines(ReportText(*Find<ReportView>(window.program, "Memo1"))), kExampleReport);
    }

    void aNameTypedWithEnterLeavesNoCompletionList() {
        Started window;
        window.folder.Write(QStringLiteral("bets.txt"), kExampleBets);
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        QWidget* popup = nullptr;
        window.recorder.inspect = [&](QFileDialog& dialog) {
            dialog.setDirectory(QDir::currentPath());
            dialog.show();
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            QCompleter* completer = name->completer();
            QVERIFY(completer != nullptr);
            // What typing "be" leaves on a desktop: the list of matching names, open. (Offscreen
            // the file model is listed too late for typing to open it, so it is opened here.)
            completer->popup()->show();
            // Shows that the list really was open; otherwise the last check would pass for a list
            // that never appeared. The popup is a top-level window of its own, so hiding the
            // dialog does not by itself hide it.
            QVERIFY(completer->popup()->isVisible());
            popup = completer->popup();
            dialog.hide();
        };
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        // Set near the end of the lambda, so it also catches an early return from one of the
        // checks in there.
        QVERIFY(popup != nullptr);
        QVERIFY(!popup->isVisible());
    }
};

// Supplies main(): it makes the QApplication and runs the private slots, calling each test once
// for every row of the _data slot that shares its name.
QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
