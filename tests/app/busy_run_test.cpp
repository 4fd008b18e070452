// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busy_run.h"
#include "shell/job_signal.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <thread>

using namespace kolomir;
using namespace std::chrono_literals;

namespace {

QProgressDialog* BusyDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("BusyDialog") && widget->isVisible())
            return qobject_cast<QProgressDialog*>(widget);
    return nullptr;
}

} // namespace

// How the window waits for a job: the busy dialog, its Stop, and the wake-up at the job's end.
class BusyRunTest : public QObject {
    Q_OBJECT

private slots:
    // Before the dialog comes up the window still paints: its timers run, and the wait ends
    // at the job's release, or at the threshold without one.
    void theWaitBeforeTheDialogKeepsTheWindowGoing() {
        QWidget window;
        window.show();
        QObject scope;

        // Only a timer run by the wait can end it before its threshold.
        JobSignal byTimer;
        QTimer::singleShot(0, &scope, [&byTimer] { byTimer.Release(); });
        QVERIFY(WaitPainting(byTimer, 60s));

        JobSignal never;
        QVERIFY(!WaitPainting(never, 1ms));

        // The job ends on its own thread once the wait is under way; the wait must wake at
        // that, not at its threshold, which the guard below would see pass first.
        JobSignal released;
        std::thread job;
        QTimer::singleShot(0, &scope,
                           [&] { job = std::thread([&released] { released.Release(); }); });
        bool threshold = false;
        QTimer::singleShot(30s, &scope, [&threshold] { threshold = true; });
        const bool woke = WaitPainting(released, 60s);
        if (job.joinable())
            job.join();
        QVERIFY(woke);
        QVERIFY(!threshold);
    }

    void aJobDoneAlreadyShowsNoDialog() {
        QWidget window;
        JobSignal signal;
        signal.Release();
        bool dialogSeen = false;
        QObject scope;
        QTimer::singleShot(0, &scope, [&] { dialogSeen = BusyDialog() != nullptr; });
        WaitWithBusyDialog(&window, signal, QStringLiteral("Working..."), [] {});
        QVERIFY(!dialogSeen);
    }

    void theJobsEndClosesTheDialog() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Kolomir v1.1.0.0"));
        window.show();
        JobSignal signal;
        QString title;
        QString label;
        std::thread job;
        QObject scope;
        // The dialog is up before the wait handles any event. Once it has been seen, the job
        // ends on its own thread; no timer on the window's side notices that.
        QTimer::singleShot(0, &scope, [&] {
            if (QProgressDialog* busy = BusyDialog()) {
                title = busy->windowTitle();
                label = busy->labelText();
            }
            job = std::thread([&signal] { signal.Release(); });
        });
        WaitWithBusyDialog(&window, signal, QStringLiteral("Working..."), [] {});
        job.join();
        QCOMPARE(title, QStringLiteral("Kolomir v1.1.0.0"));
        QCOMPARE(label, QStringLiteral("Working..."));
        QVERIFY(BusyDialog() == nullptr);
    }

    void stopEscapeAndCloseAskTheJobToStop_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Stop") << "Stop";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close button") << "close";
    }

    void stopEscapeAndCloseAskTheJobToStop() {
        QFETCH(QString, how);
        QWidget window;
        window.show();
        JobSignal signal;
        int stops = 0;
        QProgressDialog* busy = nullptr;
        Qt::WindowModality modality = Qt::ApplicationModal;
        QStringList buttons;
        QObject scope;
        // The dialog is up before the wait handles any event.
        QTimer::singleShot(0, &scope, [&] {
            busy = BusyDialog();
            if (busy == nullptr) {
                signal.Release(); // no dialog to stop it: the test fails below
                return;
            }
            modality = busy->windowModality();
            for (QPushButton* button : busy->findChildren<QPushButton*>())
                buttons << button->text();
            if (how == QLatin1String("Stop"))
                busy->findChild<QPushButton*>()->click();
            else if (how == QLatin1String("close"))
                busy->close();
            // Escape is a shortcut of the active window only.
            else if (QTest::qWaitForWindowActive(busy))
                QTest::keyClick(busy, Qt::Key_Escape);
            else
                signal.Release(); // the test fails below
        });
        WaitWithBusyDialog(&window, signal, QStringLiteral("Working..."), [&] {
            ++stops;
            signal.Release();
        });
        QVERIFY(busy != nullptr);
        QCOMPARE(modality, Qt::NonModal);
        QCOMPARE(buttons, QStringList{QStringLiteral("Stop")});
        QCOMPARE(stops, 1);
    }
};

QTEST_MAIN(BusyRunTest)
#include "busy_run_test.moc"
