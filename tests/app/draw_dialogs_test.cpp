// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Add draw... and Paste draws... in Qt: they show their model, pass the player's typing and
// ticks into it, and give his "Add" back; the Draws menu opens them and the history grows.
#include "app/add_draw_dialog.h"
#include "app/paste_draws_dialog.h"
#include "files/history_scan.h"
#include "shell/draw_dialogs.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <future>

using namespace kolomir;
using namespace kolomir::test;

namespace {

// Drives the add and paste dialogs with simulated keys and clicks, then reads back their widgets,
// their result and their model. In the tests of a single dialog the model is built first over the
// example history and the dialog on top of it, so the dialog is destroyed before the model it
// shows. Typing starts once the window is exposed, because focus and key handling depend on that.
// The last test goes through the main window's menu instead and checks the history file on disk as
// well as the reloaded model.
HistoryIndex ExampleIndex() {
    return HistoryIndex(ScanHistory(kExampleHistory.toStdString()));
}

// Searches the dialog's whole child tree by object name. A missing widget ends the program through
// qFatal, so callers use the result without a null check.
template <typename Widget> Widget* Child(QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr)
        qFatal("no %s", name);
    return widget;
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the rows
// for the slot of the same name without that ending, so the two names must be changed together.
class DrawDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // An empty draw means the number the dialog proposes is left alone. The column accepted states
    // both whether the Add button is enabled and whether clicking it closes the dialog as
    // accepted.
    void addDrawShowsTheCheckAndGivesTheAddBack_data() {
        QTest::addColumn<QString>("draw");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the next draw") << "" << QStringList{"7", "1", "45", "20", "13", "9"}
                                       << "To be added: 3 7 1 45 20 13 9" << true;
        // Six boxes are filled, so the model still holds a draw; the range check on 46 is what
        // keeps the button off.
        QTest::newRow("not a draw of the game")
            << "" << QStringList{"7", "1", "46", "20", "13", "9"}
            << "The number 46 is outside 1..45." << false;
        QTest::newRow("a box left empty")
            << "" << QStringList{"7", "1", "45", "20", "13", ""}
            << "Type the six numbers drawn: six different numbers from 1 to 45." << false;
        // A gap is a notice and not a refusal: with draw 2 the last one held, 9 leaves 3 to 8
        // missing, yet the button stays enabled.
        QTest::newRow("leaves a gap, asked later")
            << "9" << QStringList{"7", "1", "45", "20", "13", "8"}
            << "Draw 9 is not the next one, 3: draws 3 to 8 would then be missing." << true;
    }

    void addDrawShowsTheCheckAndGivesTheAddBack() {
        QFETCH(QString, draw);
        QFETCH(QStringList, numbers);
        QFETCH(QString, message);
        QFETCH(bool, accepted);
        AddDrawModel model(ExampleIndex());
        AddDrawDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* drawBox = Child<QLineEdit>(dialog, "Edit_Draw");
        // The example history ends at draw 2, so the box must already propose 3.
        QCOMPARE(drawBox->text(), QStringLiteral("3"));
        auto* add = Child<QPushButton>(dialog, "Button_Add");
        QVERIFY(!add->isEnabled());
        // The player types from the first number's box, where the focus is.
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(dialog, "Edit_Number1"));
        if (!draw.isEmpty()) {
            // The proposed 3 is selected so that typing replaces it; otherwise the 9 would be
            // inserted beside it.
            drawBox->selectAll();
            QTest::keyClicks(drawBox, draw);
        }
        // The boxes are named from 1, hence i + 1. An empty entry sends no keys, which leaves that
        // box as it was.
        for (int i = 0; i < 6; ++i)
            QTest::keyClicks(
                Child<QLineEdit>(dialog, ("Edit_Number" + std::to_string(i + 1)).c_str()),
                numbers[i]);
        QCOMPARE(Child<QLabel>(dialog, "Label_Message")->text(), message);
        QCOMPARE(add->isEnabled(), accepted);
        // A disabled button ignores the click, and a dialog that was not closed keeps its initial
        // result, which equals Rejected. One comparison therefore serves the accepted and the
        // refused rows.
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        // The model has a draw once the six boxes are filled, whether or not it is valid: the row
        // with 46 has one, the row with an empty box has none. An empty and a null QString compare
        // equal, so contains(QString()) finds the "".
        QCOMPARE(model.Draw().has_value(), !numbers.contains(QString()));
    }

    void pasteDrawsShowsThePreviewAndTheTicks() {
        PasteDrawsModel model(ExampleIndex());
        PasteDrawsDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* add = Child<QPushButton>(dialog, "Button_Add");
        QVERIFY(!add->isEnabled());
        // One heading line and draws 4, 3 and 2. The last line break adds no row, so four rows are
        // expected.
        Child<QPlainTextEdit>(dialog, "Edit_Pasted")
            ->setPlainText(QStringLiteral("№\tДата\tЧисла\n4\t14.12.2026\t1 2 3 4 5 6\n"
                                          "3\t10.12.2026\t7 8 9 10 11 12\n"
                                          "2\t01.12.2026\t1 2 3 4 5 6\n"));
        auto* rows = Child<QTreeView>(dialog, "List_Preview");
        QAbstractItemModel* cells = rows->model();
        QCOMPARE(cells->rowCount(), 4);
        QStringList shown;
        for (int i = 0; i < cells->rowCount(); ++i) {
            const auto text = [&](int column) { return cells->index(i, column).data().toString(); };
            const QModelIndex first = cells->index(i, 0);
            // Whether a row can be ticked is read from the flags of its first column; rows that
            // cannot be added must lack the flag altogether, not merely be unticked.
            const bool tickable = (cells->flags(first) & Qt::ItemIsUserCheckable) != 0;
            // Flattens a row to line, draw, numbers and verdict, cutting the verdict at its first
            // full stop, so wording after that is not tested here.
            shown << text(0) + '|' + text(1) + '|' + text(2) + '|' +
                         text(3).section(QLatin1Char('.'), 0, 0) +
                         (tickable ? (first.data(Qt::CheckStateRole).value<Qt::CheckState>() ==
                                              Qt::Checked
                                          ? " [x]"
                                          : " [ ]")
                                   : "");
        }
        // Draw 2 is in the example history as 1 2 11 25 38 45, so pasting it as 1 2 3 4 5 6 is a
        // conflict and gets no tick box.
        QCOMPARE(shown, (QStringList{"1|||passed over", "2|4|1 2 3 4 5 6|new [x]",
                                     "3|3|7 8 9 10 11 12|new [x]",
                                     "4|2|1 2 3 4 5 6|in the history with other numbers: not "
                                     "added"}));
        auto* summary = Child<QLabel>(dialog, "Label_Summary");
        // The heading is in none of the counts: 2 new and 1 not added make 3 of the 4 lines.
        QVERIFY2(summary->text().startsWith(QStringLiteral(
                     "New: 2; already in the history: 0; not added: 1. Ticked to add: 2.")),
                 qPrintable(summary->text()));
        QVERIFY(add->isEnabled());

        // Draw 3 unticked with the space bar, as the player does: draw 4 alone would leave it
        // missing, which the summary says.
        rows->setFocus(Qt::TabFocusReason);
        // Row 2 is the third pasted line, draw 3, because rows count from 0 and the heading is row
        // 0.
        rows->setCurrentIndex(cells->index(2, 0));
        QTest::keyClick(rows, Qt::Key_Space);
        QCOMPARE(model.ToAdd().size(), std::size_t(1));
        QCOMPARE(model.ToAdd()[0].draw, 4);
        QVERIFY2(summary->text().endsWith(QStringLiteral("Ticked to add: 1.\nDraw 3 is missing.")),
                 qPrintable(summary->text()));
        // Draw 4 was the last one ticked, so unticking it leaves nothing to add and the button
        // must go off.
        cells->setData(cells->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
        QVERIFY(!add->isEnabled());
        // With draw 4 ticked again the button works although draw 3 is still missing: a gap does
        // not block this dialog either.
        cells->setData(cells->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A paste of 100,000 lines is previewed off the window's thread, which the test holds: the
    // dialog says so meanwhile and "Add" is off; then the rows come in, the space bar ticks, and
    // a key typed sends the text for a new preview.
    void aLargePasteIsPreviewedOffTheWindowsThread() {
        // The shared future can be copied into the preview function and waited on repeatedly. Once
        // the gate is open it stays open, so the second preview further down passes straight
        // through.
        std::promise<void> gate;
        const std::shared_future<void> open = gate.get_future().share();
        PastePreviewing previewing;
        // The wait does not look at stop; the flag takes effect in PreviewPaste, after the gate
        // has opened.
        previewing.preview = [open](const HistoryIndex& history, std::string_view text,
                                    const std::atomic<bool>& stop) {
            open.wait();
            return PreviewPaste(history, text, &stop);
        };
        PasteDrawsModel model(ExampleIndex(), previewing);
        PasteDrawsDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QString lines;
        // Draw numbers run from 3 to 50000 and then start again: i = 49997 gives 50000 and i =
        // 49998 gives 3. That makes 49998 different draws, and the other 50002 lines repeat
        // earlier ones.
        for (int i = 0; i < 100000; ++i)
            lines += QString::number(i % 49998 + 3) + QStringLiteral("\t14.12.2026\t1 2 3 4 5 6\n");
        auto* edit = Child<QPlainTextEdit>(dialog, "Edit_Pasted");
        edit->setPlainText(lines);
        auto* summary = Child<QLabel>(dialog, "Label_Summary");
        auto* add = Child<QPushButton>(dialog, "Button_Add");
        auto* rows = Child<QTreeView>(dialog, "List_Preview");
        // The gate is still shut, so no result can have arrived and these checks do not depend on
        // timing.
        QCOMPARE(summary->text(), QStringLiteral("Reading the pasted lines..."));
        QVERIFY(!add->isEnabled());
        QCOMPARE(rows->model()->rowCount(), 0);

        gate.set_value();
        // The retrying check runs the event loop, which lets the finished preview reach the
        // window; a plain comparison would block it.
        QTRY_COMPARE_WITH_TIMEOUT(rows->model()->rowCount(), 100000, 60000);
        // The repeated lines are counted as already in the history although their draws come from
        // the same paste: 49998 + 50002 = 100000.
        QCOMPARE(summary->text(), QStringLiteral("New: 49998; already in the history: 50002; not "
                                                 "added: 0. Ticked to add: 49998."));
        QVERIFY(add->isEnabled());
        rows->setFocus(Qt::TabFocusReason);
        // Row 0 is draw 3. Unticking it leaves 49997 and opens a gap after draw 2, even though the
        // paste repeats draw 3 further down.
        rows->setCurrentIndex(rows->model()->index(0, 0));
        QTest::keyClick(rows, Qt::Key_Space);
        QVERIFY2(
            summary->text().endsWith(QStringLiteral("Ticked to add: 49997.\nDraw 3 is missing.")),
            qPrintable(summary->text()));

        edit->setFocus(Qt::TabFocusReason);
        edit->moveCursor(QTextCursor::End);
        // The text ends with a line break, so the 7 begins a line of its own and the new preview
        // has 100001 rows.
        QTest::keyClick(edit, Qt::Key_7);
        QCOMPARE(summary->text(), QStringLiteral("Reading the pasted lines..."));
        QTRY_COMPARE_WITH_TIMEOUT(rows->model()->rowCount(), 100001, 60000);
        QVERIFY(add->isEnabled());
    }

    // The dialog keeps its own copy of the box's text from each change: after every kind of
    // edit the model previews the text as the box holds it.
    void theModelGetsTheTextAsTheBoxHoldsIt() {
        PasteDrawsModel model(ExampleIndex());
        PasteDrawsDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* edit = Child<QPlainTextEdit>(dialog, "Edit_Pasted");
        // The model's text is decoded as UTF-8 and compared with what the box returns, not with
        // the string that was put in; the two can differ in spaces and line breaks.
        const auto same = [&] {
            return QString::fromStdString(model.Text()) == edit->toPlainText();
        };
        QTest::keyClicks(edit, QStringLiteral("3 1 2 3 4 5 6"));
        QVERIFY(same());
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("4 7 8 9 10 11 12"));
        QVERIFY(same());
        edit->moveCursor(QTextCursor::Start);
        // The box returns a no-break space as an ordinary one, so the copy passed to the model has
        // to make the same change. The Cyrillic letters also take more bytes than characters,
        // which would show up a mix-up of the two lengths.
        edit->insertPlainText(QStringLiteral("Тираж\u00A0Числа"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(same());
        QCOMPARE(QString::fromStdString(model.Text()),
                 QStringLiteral("Тираж Числа\n3 1 2 3 4 5 6\n4 7 8 9 10 11 12"));
        // Lines joined, a selection typed over, undone and done again.
        edit->moveCursor(QTextCursor::Down);
        edit->moveCursor(QTextCursor::EndOfLine);
        QTest::keyClick(edit, Qt::Key_Delete);
        QVERIFY(same());
        // Moving to the end with the anchor kept selects the whole text, so the first key both
        // removes and inserts.
        edit->moveCursor(QTextCursor::Start);
        edit->moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
        QTest::keyClicks(edit, QStringLiteral("5 1 2 3 4 5 7"));
        QVERIFY(same());
        // Undo and redo change the text without any typing, and the copy must follow them too.
        edit->undo();
        QVERIFY(same());
        edit->redo();
        QVERIFY(same());
        // The box reads \r\n as one line break and returns it as \n.
        edit->setPlainText(QStringLiteral("6 1 2 3 4 5 8\r\n7 1 2 3 4 5 9\n"));
        QVERIFY(same());
        edit->clear();
        QVERIFY(same());
        QCOMPARE(model.RowCount(), std::size_t(0));
    }

    void cancelGivesNoAdd() {
        PasteDrawsModel model(ExampleIndex());
        PasteDrawsDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // skip
        Child<QPlainTextEdit>(dialog, "Edit_Pasted")->setPlainText(QStringLiteral("3 1 2 3 4 5 6"));
        QTest::mouseClick(Child<QPushButton>(dialog, "Button_Cancel"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The menu item opens the dialog over the window; its "Add" writes the history, which the
    // window reads again.
    void theMenuAddsADrawToTheHistory() {
        Started window;
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        bool shown = false;
        // The menu action does not return until the modal dialog closes, so the typing is queued
        // beforehand and runs inside the dialog's own event loop. If another window or none is
        // active there, qFatal ends the run.
        QTimer::singleShot(0, window.program.form.get(), [&] {
            auto* dialog = qobject_cast<AddDrawDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                qFatal("Add draw... did not come up");
            shown = dialog->parentWidget() == window.program.form.get();
            const char* numbers[] = {"7", "1", "45", "20", "13", "9"};
            for (int i = 0; i < 6; ++i)
                QTest::keyClicks(
                    Child<QLineEdit>(*dialog, ("Edit_Number" + std::to_string(i + 1)).c_str()),
                    QString::fromLatin1(numbers[i]));
            // This click closes the dialog, which lets the trigger() call below return.
            QTest::mouseClick(Child<QPushButton>(*dialog, "Button_Add"), Qt::LeftButton);
        });
        window.program.form->findChild<QAction*>(QStringLiteral("Menu_AddDraw"))->trigger();
        QVERIFY(shown);
        QFile history(QStringLiteral("6x45.txt"));
        QVERIFY(history.open(QIODevice::ReadOnly));
        // The new draw is one line after the untouched old text, with its numbers in the order
        // typed, not sorted.
        QCOMPARE(history.readAll(), kExampleHistory + "3 7 1 45 20 13 9\n");
        // Two example draws and the new one: the model has read the file again.
        QCOMPARE(window.program.model->DrawCount, 3);
        QVERIFY(window.recorder.errors.empty());
    }
};

// Supplies main() with an application object. The .moc include after it is needed because the
// class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(DrawDialogsTest)
#include "draw_dialogs_test.moc"
