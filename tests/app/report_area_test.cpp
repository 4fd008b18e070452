// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report area as the player uses it: what it shows, what a copy holds and what Save
// writes, each against the command's own output for the same files.

#include "app/report_view.h"
#include "shell/copy_limit.h"
#include "support/test_paths.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace kolomir::test {

namespace {

// An unreadable file gives the same empty result as an empty one, so a missing file shows up only
// in the comparison made with it.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The sample's files in the work folder, and what the command prints for them.
QByteArray WriteSample(const WorkFolder& folder) {
    const QString sample = QString::fromUtf8(kSampleData);
    folder.Write(QStringLiteral("6x45.txt"), ReadFile(sample + QStringLiteral("/6x45.txt")));
    folder.Write(QStringLiteral("bets.txt"), ReadFile(sample + QStringLiteral("/bets.txt")));
    QProcess command;
    // The bare name is resolved in the working directory the child inherits from this process, so
    // both files have to be written before the command starts.
    command.start(QString::fromUtf8(kReportBinary), {QStringLiteral("bets.txt")});
    command.waitForFinished(60000);
    return command.readAllStandardOutput();
}

void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, key, modifiers);
}

} // namespace

// Qt Test runs the private slots in order and feeds a slot from its "_data" twin. The first two
// tests drive a whole program window, the third a ReportView on its own.
class ReportAreaTest : public QObject {
    Q_OBJECT

private slots:
    void showsCopiesAndSavesTheCommandsBytes() {
        // Set before the window exists, since a default-constructed QLocale takes the default in
        // force at its construction.
        QLocale::setDefault(QLocale::c());
        WorkFolder folder;
        const QByteArray expected = WriteSample(folder);
        Recorder recorder;
        Program program(recorder);
        program.form->show();
        OpenList(program, recorder, QDir::current().filePath(QStringLiteral("bets.txt")));
        // Had the command failed to start, its output would be empty and fail here, before
        // anything is compared with it.
        QVERIFY(expected.contains("Kols[]"));
        QVERIFY(!Find<QAction>(program, "Menu_SaveReport")->isEnabled());
        Find<QPushButton>(program, "Button_Show")->click();
        auto* memo = Find<ReportView>(program, "Memo1");
        // The area's text lacks the newline that ends the command's output, so it is added back;
        // the copied text below needs the same.
        QCOMPARE(ReportText(*memo).toUtf8() + '\n', expected);

        // The rows in view, from the top: the report's first bytes, its lines wrapped.
        Press(memo, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        const QString shown = VisibleRows(*memo).join(QString());
        QVERIFY(shown.size() > 100);
        // A wrapped line's rows join without a break: rows "abc" and "de" give "abcde". Newlines
        // are therefore taken out of the expected text before it is cut to the same length.
        QCOMPARE(shown, QString::fromUtf8(expected).remove(QLatin1Char('\n')).left(shown.size()));

        // A selection dragged from the first row, and one made by keys, copied.
        const QPoint start(memo->viewport()->rect().topLeft() + QPoint(1, 5));
        QTest::mousePress(memo->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(memo->viewport(), memo->viewport()->rect().bottomRight());
        QTest::mouseRelease(memo->viewport(), Qt::LeftButton, {},
                            memo->viewport()->rect().bottomRight());
        Press(memo, Qt::Key_C, Qt::ControlModifier);
        const QByteArray dragged = QApplication::clipboard()->text().toUtf8();
        QVERIFY(dragged.size() > 100);
        // Only a prefix is compared, so the test does not depend on how many rows the window's
        // height lets the drag cover.
        QCOMPARE(dragged, expected.left(dragged.size()));
        Press(memo, Qt::Key_Home, Qt::ControlModifier);
        Press(memo, Qt::Key_PageDown);
        Press(memo, Qt::Key_PageDown);
        // Counted from row 0, where Ctrl+Home put the view; the report must be long enough that
        // the bar's maximum does not cut the second page short.
        QCOMPARE(memo->verticalScrollBar()->value(), 2 * memo->verticalScrollBar()->pageStep());
        Press(memo, Qt::Key_PageUp);
        QCOMPARE(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->pageStep());
        Press(memo, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(CaretAtEnd(*memo));
        QCOMPARE(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
        // These Shift moves run from the end to the start and back, so Ctrl+A has to give the
        // whole report whatever selection came before it.
        Press(memo, Qt::Key_Up, Qt::ShiftModifier);
        Press(memo, Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
        Press(memo, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
        Press(memo, Qt::Key_A, Qt::ControlModifier);
        Press(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text().toUtf8() + '\n', expected);

        // Save report..., over an older file and into a folder that does not exist.
        QVERIFY(Find<QAction>(program, "Menu_SaveReport")->isEnabled());
        const QString saved = folder.Write(QStringLiteral("report.txt"), "older");
        recorder.choices << saved;
        Find<QAction>(program, "Menu_SaveReport")->trigger();
        QCOMPARE(ReadFile(saved), expected);
        // "x" is a regular file, so no folder can be created beneath it and the save has to fail.
        recorder.choices << folder.Write(QStringLiteral("x"), "") +
                                QStringLiteral("/no/report.txt");
        Find<QAction>(program, "Menu_SaveReport")->trigger();
        // Errors add up over the test, so a count of one also shows that the first save reported
        // none.
        QCOMPARE(recorder.errors.size(), std::size_t(1));
        QVERIFY(recorder.errors[0].text.contains(QStringLiteral("/no/report.txt")));
        // An empty path stands for a chooser closed without a choice; the report saved earlier
        // must stay as it was.
        recorder.choices << QString();
        Find<QAction>(program, "Menu_SaveReport")->trigger();
        QCOMPARE(ReadFile(saved), expected);
    }

    void aCopyTooLargeForTheClipboardOffersToSave() {
        // A run whose report is larger than the clipboard takes.
        Started window(kExampleHistory, {kBusyAfter,
                                         [](Model&, bool, ReportSink& sink, std::string_view) {
                                             sink.Clear();
                                             const std::string line(999, '7');
                                             // Each line is 999 digits and a newline, 1000 bytes.
                                             // With "<=" the total always passes the limit: a
                                             // limit of 3000 would give four lines, 4000 bytes.
                                             for (std::uint64_t size = 0; size <= kClipboardLimit;
                                                  size += 1000)
                                                 sink.Print(line);
                                         },
                                         {}});
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        Find<QPushButton>(window.program, "Button_Show")->click();
        auto* memo = Find<ReportView>(window.program, "Memo1");
        const std::uint64_t size = memo->Area().Report()->Size();
        QVERIFY(size > kClipboardLimit);
        // A known text that must survive the refused copy.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        Press(memo, Qt::Key_A, Qt::ControlModifier);
        // The path and the answer are queued first, because the question and the chooser both come
        // up while Ctrl+C is being handled.
        window.recorder.choices << window.folder.Write(QStringLiteral("big.txt"), "");
        window.recorder.answerYes = true;
        Press(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(window.recorder.questions.size(), std::size_t(1));
        QVERIFY(window.recorder.questions[0].text.contains(QStringLiteral("clipboard")));
        QCOMPARE(quint64(QFile(QDir::current().filePath(QStringLiteral("big.txt"))).size()),
                 quint64(size));
        // A selection the clipboard holds is copied as it is.
        Press(memo, Qt::Key_End, Qt::ControlModifier);
        // One row up from the end stays within the last wrapped line, so the copy holds sevens and
        // no newline.
        Press(memo, Qt::Key_Up, Qt::ShiftModifier);
        Press(memo, Qt::Key_C, Qt::ControlModifier);
        const QString lastRow = QApplication::clipboard()->text();
        QVERIFY(!lastRow.isEmpty());
        QCOMPARE(lastRow, QString(lastRow.size(), QLatin1Char('7')));
        // Still the one question from the large copy: the small one asked nothing.
        QCOMPARE(window.recorder.questions.size(), std::size_t(1));
    }

    // A report the run laid out for the area's metrics is shown as it is; one laid out before
    // the area changed its width shows the rows of the width it has now.
    void aLayoutMadeForAnotherWidthIsRedone_data() {
        QTest::addColumn<int>("widerBy");
        QTest::newRow("the area's width") << 0;
        QTest::newRow("a width it had before") << 37;
    }
    void aLayoutMadeForAnotherWidthIsRedone() {
        QFETCH(int, widerBy);
        ReportView memo;
        memo.resize(300, 200);
        memo.show();
        auto report = std::make_shared<ReportStore>();
        for (int line = 0; line < 50; ++line)
            report->Print(std::to_string(line) + ": " + std::string(200, '3'));
        // Cyrillic letters take two bytes each in UTF-8, so this line has 15 characters but 21
        // bytes, and counting bytes as columns would show.
        report->Print("Ставок = 100001");
        PutReport(memo, report);
        const int rowsAtOnce = memo.verticalScrollBar()->maximum();
        const QStringList endAtOnce = VisibleRows(memo);
        // Unwrapped, the 51 lines could scroll by 50 rows at most, so a larger maximum proves that
        // they were wrapped.
        QVERIFY(rowsAtOnce > 50);

        // Emptying the area first makes sure the rows compared below come from the new layout and
        // are not left over.
        memo.Present(nullptr);
        QCOMPARE(memo.verticalScrollBar()->maximum(), 0);
        WrapMetrics metrics = memo.Area().Metrics();
        metrics.width += widerBy;
        // Never set, so the layout is not told to stop early.
        const std::atomic<bool> stopped = false;
        auto layout = ReportLayout::Prepare(report, metrics, stopped);
        layout->Complete();
        memo.Present(std::move(layout));
        // Compares pointers: the area must hold this very report, not an equal copy.
        QCOMPARE(memo.Area().Report(), std::shared_ptr<const ReportStore>(report));
        QCOMPARE(memo.verticalScrollBar()->maximum(), rowsAtOnce);
        QCOMPARE(VisibleRows(memo), endAtOnce);
        QVERIFY(CaretAtEnd(memo));
    }
};

} // namespace kolomir::test

QTEST_MAIN(kolomir::test::ReportAreaTest)
#include "report_area_test.moc"
