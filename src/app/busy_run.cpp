// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busy_run.h"

#include "shell/job_signal.h"
#include "shell/window_design.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QString>
#include <QTimer>

namespace kolomir {

bool WaitPainting(JobSignal& signal, std::chrono::milliseconds timeout) {
    // No threshold: the dialog comes up before anything else is handled.
    if (timeout <= std::chrono::milliseconds::zero())
        return signal.Released();
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    const bool pending = signal.CallOnRelease(
        [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
    if (pending) {
        deadline.start(timeout);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    signal.ForgetWake();
    return signal.Released();
}

void WaitWithBusyDialog(QWidget* parent, JobSignal& signal, const QString& label,
                        const std::function<void()>& stop) {
    QProgressDialog busy(parent);
    busy.setObjectName(QStringLiteral("BusyDialog"));
    if (parent != nullptr)
        busy.setWindowTitle(parent->windowTitle());
    busy.setLabelText(label);
    busy.setCancelButtonText(QString::fromUtf8(kBusyStop.Text()));
    busy.setRange(0, 0);
    busy.setMinimumDuration(0);
    // Not modal: a modal dialog would keep the main window's close button from reaching it,
    // and closing the window is one way to stop. The shell ignores commands until the job ends.
    busy.setWindowModality(Qt::NonModal);
    QObject::connect(&busy, &QProgressDialog::canceled, &busy, [&stop] { stop(); });

    QEventLoop loop;
    const bool pending = signal.CallOnRelease(
        [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
    if (pending) {
        busy.show();
        loop.exec();
    }
    signal.ForgetWake();
}

} // namespace kolomir
