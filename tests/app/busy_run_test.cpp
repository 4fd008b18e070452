#include "app/busy_run.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>
#include <thread>

using namespace kolomir;
using namespace std::chrono_literals;

// How a check run waits: short runs hold the window as before, long ones show a busy dialog
// that cannot be dismissed, and both hand back the run's result or its error.
class BusyRunTest : public QObject {
    Q_OBJECT

private slots:
    void aShortRunHandlesNoEvents() {
        QWidget window;
        bool eventRan = false;
        // The timer dies with this scope, so it cannot fire into a later test.
        QObject scope;
        QTimer::singleShot(0, &scope, [&] { eventRan = true; });
        bool worked = false;
        RunWithBusyDialog(&window, [&] { worked = true; });
        QVERIFY(worked);
        QVERIFY(!eventRan);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void aLongRunShowsADialogThatCannotBeDismissed() {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Kolomir v1.1.0.0"));
        window.show();
        bool seen = false;
        bool noButton = false;
        bool stillThere = false;
        QObject scope;
        QTimer::singleShot(100, &scope, [&] {
            auto* busy = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (busy == nullptr)
                return;
            seen = true;
            noButton = busy->findChildren<QPushButton*>().isEmpty();
            QTest::keyClick(busy, Qt::Key_Escape);
            busy->close();
            stillThere = busy->isVisible();
        });
        bool worked = false;
        RunWithBusyDialog(
            &window,
            [&] {
                std::this_thread::sleep_for(800ms);
                worked = true;
            },
            50ms);
        QVERIFY(worked);
        QVERIFY(seen);
        QVERIFY(noButton);
        QVERIFY(stillThere);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void theRunsErrorReachesTheCaller() {
        QWidget window;
        for (const std::chrono::milliseconds delay : {0ms, 10000ms}) {
            try {
                RunWithBusyDialog(
                    &window,
                    [] {
                        std::this_thread::sleep_for(100ms);
                        throw std::runtime_error("out of memory");
                    },
                    delay);
                QFAIL("no error");
            } catch (const std::runtime_error& error) {
                QCOMPARE(error.what(), "out of memory");
            }
        }
    }
};

QTEST_MAIN(BusyRunTest)
#include "busy_run_test.moc"
