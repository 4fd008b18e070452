// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

class QString;
class QWidget;

namespace kolomir {

class JobSignal;

/// Handles every event but the player's input, which stays queued, for up to `timeout` or
/// until `signal` is released; gives whether it was.
bool WaitPainting(JobSignal& signal, std::chrono::milliseconds timeout);

/// Shows the busy dialog over `parent`, saying `label`, and handles events until `signal` is
/// released. The dialog's "Stop", Escape and close button call `stop`; the dialog is not
/// modal, so the main window keeps painting and can be closed.
void WaitWithBusyDialog(QWidget* parent, JobSignal& signal, const QString& label,
                        const std::function<void()>& stop);

} // namespace kolomir
