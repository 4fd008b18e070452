// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/seams.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <new>

using namespace kolomir;
using namespace kolomir::test;

// The window when its files are bad: each fault ends in a usable window and a clear box, and
// what was loaded well stays.
class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    // Reports with ".", whatever the locale of the machine that runs the tests.
    void initTestCase() {
        // Qt and the C library keep separate locale settings, so both are set. Qt Test calls this
        // slot once, before the first test.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_NUMERIC, "C");
    }

    // An empty box means that no error is expected. drawCursor is the expected cursor, with -1 for
    // input whose draw count is not fixed in advance.
    void startUpWithABadHistory_data() {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<bool>("asFolder");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("drawCursor");

        // A fixed formula gives the same junk on each run. As 251 is prime, every 251 bytes go
        // through the values 0 to 250, zero bytes and line breaks among them.
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 7919) % 251));
        QTest::newRow("binary junk") << binary << false << QString() << -1;
        // The length 32 is passed because the text contains zero bytes, at which a plain C string
        // would end. The literal is split so that a digit following an escape is not read as part
        // of it.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                              "1\0 \0"
                                              "3\0 \0"
                                              "1\0"
                                              "1\0 \0"
                                              "2\0 \0"
                                              "4\0 \0"
                                              "5\0 \0"
                                              "6\0\n\0",
                                              32)
                                << false << QString() << 2;
        // %1: the history's full path.
        QTest::newRow("a folder") << QByteArray() << true
                                  << QStringLiteral("File access denied.\n%1") << 0;
        QTest::newRow("too large a number after a good draw")
            << QByteArray("1 3 11 25 29 38 40\n2 1 2 11 25 38 99999999999\n") << false
            << QStringLiteral("'99999999999' is not a valid integer value.\n%1, line 2") << 0;
    }

    void startUpWithABadHistory() {
        QFETCH(QByteArray, history);
        QFETCH(bool, asFolder);
        QFETCH(QString, box);
        QFETCH(int, drawCursor);
        // The history must be in place before the Program is built, since it is read at start-up.
        // The name is relative, so it refers to the current directory.
        WorkFolder folder;
        if (asFolder)
            QVERIFY(QDir::current().mkdir(QStringLiteral("6x45.txt")));
        else
            folder.Write(QStringLiteral("6x45.txt"), history);
        Recorder recorder;
        Program program(recorder);
        // Exactly one box for a bad file and none for junk that is merely passed over.
        QCOMPARE(recorder.errors.size(), box.isEmpty() ? 0u : 1u);
        // What the file is comes after the reader's message.
        if (!box.isEmpty())
            QCOMPARE(recorder.errors.front().text,
                     box.arg(QDir::current().absoluteFilePath(QStringLiteral("6x45.txt"))) +
                         QStringLiteral("\n\nThis is the draw history, which Kolomir reads when "
                                        "it starts."));
        // -1: whatever the junk held, the run covers exactly the draws it stored.
        QCOMPARE(program.model->DrawCursor,
                 drawCursor < 0 ? program.model->DrawCount + 1 : drawCursor);
        // No bet list has been opened yet, so the controls are off whatever the history held.
        QVERIFY(!ControlsEnabled(program));

        // The window still works: a list opens and a run reports the draws it has.
        OpenList(program, recorder, folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        QVERIFY(ControlsEnabled(program));
        // Bets are counted apart from draws, so the total is 2 even in the rows where no draw was
        // loaded.
        QVERIFY(Lines(ShowReport(program)).contains(QStringLiteral("Ставок = 2")));
    }

    // Opens a list of three bets, the longest with 13 numbers, and then a list of one bet with 7,
    // so leftovers could show both in the number of bets and within a bet.
    void aShorterListLeavesNothingOfTheLongerOne() {
        Started window;
        window.recorder.choices << window.folder.Write(
                                       QStringLiteral("long.txt"),
                                       "1 2 11 25 38 45 3 29 40 7 8 9 10\n1 2 11 25 38 45 3 4 5\n"
                                       "1 2 11 25 38 45\n")
                                << window.folder.Write(QStringLiteral("short.txt"),
                                                       "1 2 0 6 7 9 13\n");
        // Each opening takes the next queued choice: long.txt here, short.txt the second time.
        Find<QAction>(window.program, "Menu_Open")->trigger();
        ShowReport(window.program);
        Find<QAction>(window.program, "Menu_Open")->trigger();
        QCOMPARE(window.program.model->BetCount, 1);
        // The 0 at position 3 stays 0: had the old list's 11 survived there, draw 2 would
        // count three matches, not two.
        const QStringList lines = Lines(ShowReport(window.program));
        // The bet is 1 2 0 6 7 9 13. Draw 1 shares no number with it, so its line is empty after
        // the colon; draw 2 shares 1 and 2, so it reports 2.
        QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("1: "), QStringLiteral("2: 2"),
                                               QStringLiteral("Ставок = 1")}));
    }

    void runningOutOfMemorySaysSoInWords() {
        Started window;
        // Throws while the file dialog is being handled, as a failed allocation there would. The
        // exception must end in one error box and not leave the menu action.
        window.recorder.inspect = [](QFileDialog&) { throw std::bad_alloc(); };
        Find<QAction>(window.program, "Menu_Open")->trigger();
        QCOMPARE(window.recorder.errors.size(), 1u);
        QCOMPARE(window.recorder.errors[0].text, QStringLiteral("Out of memory."));
    }

    void aHugeNumberStillGivesABoxThatFitsAndCloses() {
        Started window;
        // 3 << 20 is 3145728, the digit count expected in the message.
        const QByteArray digits(3 << 20, '7');
        const QString path = window.folder.Write(QStringLiteral("bets.txt"),
                                                 "1 2 3 4 5 6\n1 2 3 4 5 " + digits + "\n");
        OpenList(window.program, window.recorder, path);
        QCOMPARE(window.recorder.errors.size(), 1u);
        const QString text = window.recorder.errors.front().text;
        // The message keeps the first and last 30 digits with an ellipsis between, so its length
        // does not grow with the number.
        const QString number = QString(30, QLatin1Char('7')) + QChar(0x2026) +
                               QString(30, QLatin1Char('7')) +
                               QStringLiteral(" (3,145,728 digits)");
        QCOMPARE(text, QStringLiteral("'%1' is not a valid integer value.\n%2, line 2\n\nNo bet "
                                      "list is loaded.")
                           .arg(number, path));
        QCOMPARE(window.program.model->BetCount, 0);

        // The real box with that text is no wider than the screen, and its OK button closes it.
        bool fitted = false;
        // The timer is tied to this object, so a shot still pending when the test returns is
        // dropped and cannot touch local variables that are gone.
        QObject scope;
        // Queued first because showError returns only after the box is closed; the lambda runs
        // while the box is open and closes it.
        QTimer::singleShot(0, &scope, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            fitted = box->width() <= box->screen()->availableGeometry().width();
            box->button(QMessageBox::Ok)->click();
        });
        // Calls the real desktop function, since the recorder used above keeps the text without
        // showing a window.
        DesktopSeams().showError(nullptr, QStringLiteral("Kolomir"), text);
        QVERIFY(fitted);
    }

    void aBoxIsWideEnoughForItsCaption() {
        // Each part is 65535, the largest 16-bit value, which makes this a caption of full length.
        const QString title = QStringLiteral("Kolomir v65535.65535.65535.65535");
        int boxWidth = 0;
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            boxWidth = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        // The message is short, so the text alone would not make the box wide enough for the
        // caption.
        DesktopSeams().showError(nullptr, title, QStringLiteral("File not found."));
        // Measures the caption in pixels with the font Qt holds for its own sub-window title bars.
        const int captionWidth =
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title);
        // The caption, the frame's close button and a margin.
        QVERIFY2(boxWidth >= captionWidth + 100,
                 qPrintable(QStringLiteral("%1 < %2 + 100").arg(boxWidth).arg(captionWidth)));
    }
};

QTEST_MAIN(FaultsTest)
#include "faults_test.moc"
