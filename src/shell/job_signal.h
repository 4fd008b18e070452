// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <mutex>

namespace kolomir {

/// The hand-over between work on a thread of its own and the window's thread that waits for
/// it: released once, by the work when it ends or by a Stop that gives it up; the waiter is
/// woken at once instead of looking again and again.
class JobSignal {
public:
    /// Marks the job released and wakes the waiter; later calls do nothing.
    void Release();
    /// Whether the job has been released.
    bool Released() const;
    /// Has `wake` called (on the releasing thread) at the release; false, without keeping it,
    /// when the job is released already.
    bool CallOnRelease(std::function<void()> wake);
    /// Drops the call given to CallOnRelease, before what it wakes goes away.
    void ForgetWake();

private:
    mutable std::mutex mutex_;
    bool done_ = false;
    std::function<void()> wake_;
};

} // namespace kolomir
