// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/job_signal.h"

#include <utility>

namespace kolomir {

void JobSignal::Release() {
    const std::lock_guard lock(mutex_);
    if (done_)
        return;
    done_ = true;
    // Called under the lock, so ForgetWake cannot return while the call is under way.
    if (wake_)
        wake_();
}

bool JobSignal::Released() const {
    const std::lock_guard lock(mutex_);
    return done_;
}

bool JobSignal::CallOnRelease(std::function<void()> wake) {
    const std::lock_guard lock(mutex_);
    if (done_)
        return false;
    wake_ = std::move(wake);
    return true;
}

void JobSignal::ForgetWake() {
    const std::lock_guard lock(mutex_);
    wake_ = nullptr;
}

} // namespace kolomir
