// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report_view.h"
#include "files/read_bets.h"
#include "report/run_check.h"
#include "shell/report_store.h"
#include "window_fixture.h"

#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <future>
#include <stdexcept>
#include <thread>

using namespace kolomir;
using namespace kolomir::test;
using namespace std::chrono_literals;

namespace {

/// Passes the first `lines` lines on, then fails as a full disk would.
class FailingSink final : public ReportSink {
public:
    FailingSink(ReportSink& inner, int lines) : inner_(inner), left_(lines) {}
    void Clear() override { inner_.Clear(); }
    void Print(std::string_view line) override {
        if (left_-- == 0)
            throw std::runtime_error("I/O error 28");
        inner_.Print(line);
    }

private:
    ReportSink& inner_;
    int left_;
};

/// The real run, held until `gate` opens.
CheckRun HeldRun(std::shared_future<void> gate) {
    return [gate](Model& model, bool shablon, ReportSink& sink, std::string_view separator) {
        gate.wait();
        RunCheck(model, shablon, sink, separator);
    };
}

/// A run that writes draw lines until it is stopped.
void EndlessRun(Model&, bool, ReportSink& sink, std::string_view) {
    sink.Clear();
    for (;;) {
        sink.PrintBlock("1: 4\n");
        std::this_thread::sleep_for(1ms);
    }
}

ReportView* Memo(const Started& window) {
    return Find<ReportView>(window.program, "Memo1");
}

} // namespace

// "Show" when the run is long or fails half way: the window keeps painting, a Stop or a close
// ends the run, and the report area never shows a half report as a whole one.
class LongRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void anErrorHalfWayLeavesThePartialReportAndABox() {
        Started window(kExampleHistory,
                       {300ms,
                        [](Model& model, bool shablon, ReportSink& sink, std::string_view sep) {
                            FailingSink failing(sink, 2);
                            RunCheck(model, shablon, failing, sep);
                        },
                        {}});
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        Find<QPushButton>(window.program, "Button_Show")->click();
        QCOMPARE(Lines(ReportText(*Memo(window))), (QStringList{"1: 4", "2: 32"}));
        QCOMPARE(window.recorder.errors.size(), 1u);
        QCOMPARE(window.recorder.errors[0].text, QStringLiteral("I/O error 28."));
        QVERIFY(ControlsEnabled(window.program));
    }

    void aRunPastTheThresholdShowsTheBusyDialogThenTheWholeReport() {
        Started plain;
        OpenList(plain.program, plain.recorder,
                 plain.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        const QString expected = ShowReport(plain.program);

        // No threshold: the busy dialog is up before the window's events run again.
        std::promise<void> gate;
        Started window(kExampleHistory, {0ms, HeldRun(gate.get_future().share()), {}});
        window.program.form->show();
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        bool busySeen = false;
        bool windowPainted = false;
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            busySeen = VisibleBusyDialog() != nullptr;
            // The window's own events still run: it repaints while the run goes on.
            window.program.form->repaint();
            windowPainted = true;
            gate.set_value(); // the run may end
        });
        QCOMPARE(ShowReport(window.program), expected);
        QVERIFY(busySeen);
        QVERIFY(windowPainted);
        QVERIFY(VisibleBusyDialog() == nullptr);
        QVERIFY(window.recorder.errors.empty());
    }

    void stopOrCloseLeavesThePreviousReport_data() {
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("Stop") << false;
        QTest::newRow("closing the main window") << true;
    }

    void stopOrCloseLeavesThePreviousReport() {
        QFETCH(bool, closeWindow);
        Started window(kExampleHistory, {0ms, EndlessRun, {}});
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        auto before = std::make_shared<ReportStore>();
        before->Print("the report before");
        PutReport(*Memo(window), before);
        int clicksDuringRun = 0;
        bool busySeen = false;
        QObject scope;
        // No threshold: the busy dialog is up before the window's events run again. The run
        // goes on until it is stopped.
        QTimer::singleShot(0, &scope, [&] {
            // A second click while the run goes on queues nothing.
            Find<QPushButton>(window.program, "Button_Show")->click();
            ++clicksDuringRun;
            QProgressDialog* busy = VisibleBusyDialog();
            busySeen = busy != nullptr;
            // Without the dialog, the close still ends the run, and the test fails below.
            if (closeWindow || busy == nullptr)
                window.program.form->close();
            else
                busy->findChild<QPushButton*>()->click();
        });
        Find<QPushButton>(window.program, "Button_Show")->click();
        QVERIFY(busySeen);
        QCOMPARE(clicksDuringRun, 1);
        QCOMPARE(ReportText(*Memo(window)), QStringLiteral("the report before"));
        QVERIFY(window.recorder.errors.empty());
        QCOMPARE(window.program.form->isVisible(), !closeWindow);
        QVERIFY(VisibleBusyDialog() == nullptr);
    }

    void aLongReadCanBeStoppedAndKeepsTheListBefore() {
        std::promise<void> gate;
        std::shared_future<void> opened = gate.get_future().share();
        // Reads the list, then holds on as a read of a huge file or a silent pipe would.
        BetReader slowRead = [opened](Model& model, const std::string& path) {
            BetListRead read = ReadBetList(model, path);
            opened.wait();
            return read;
        };
        Started window(kExampleHistory, {0ms, {}, slowRead});
        window.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.program.form.get()));
        QString label;
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            gate.set_value(); // the first read may end
        });
        OpenList(window.program, window.recorder,
                 window.folder.Write(QStringLiteral("bets.txt"), kExampleBets));
        QCOMPARE(window.program.model->BetCount, 2);

        std::promise<void> never;
        std::shared_future<void> neverOpened = never.get_future().share();
        Started stopped(kExampleHistory,
                        {0ms, {}, [neverOpened](Model& model, const std::string& path) {
                             BetListRead read = ReadBetList(model, path);
                             neverOpened.wait();
                             return read;
                         }});
        stopped.program.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(stopped.program.form.get()));
        QTimer::singleShot(0, &scope, [&] {
            QProgressDialog* busy = VisibleBusyDialog();
            // Without the dialog, a close gives the read up, and the test fails below.
            if (busy == nullptr) {
                stopped.program.form->close();
                return;
            }
            label = busy->labelText();
            busy->findChild<QPushButton*>()->click();
        });
        OpenList(stopped.program, stopped.recorder,
                 stopped.folder.Write(QStringLiteral("more.txt"), "1 2 3 4 5 6\n"));
        QCOMPARE(label, QStringLiteral("Reading the bet list..."));
        QCOMPARE(stopped.program.model->BetCount, 0);
        QVERIFY(!ControlsEnabled(stopped.program));
        QVERIFY(stopped.recorder.errors.empty());
        never.set_value(); // the given-up read ends into a copy nobody looks at
    }
};

QTEST_MAIN(LongRunTest)
#include "long_run_test.moc"
