// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Failures of opening a file that a test's own files cannot bring about: a root user, as CI
// runs, reads every file whatever its mode.

#include "platform/file_error.h"
#include "platform/input_file.h"

#include <cstdint>
#include <string>

namespace kolomir::test {

/// While it lives, every file opened for reading fails with `failure`, whatever the file.
class FailingOpens {
public:
    explicit FailingOpens(FileFailure failure) : previous_(ReplaceFileOpener(&Fail)) {
        failure_ = failure;
    }
    ~FailingOpens() { ReplaceFileOpener(previous_); }
    FailingOpens(const FailingOpens&) = delete;
    FailingOpens& operator=(const FailingOpens&) = delete;

private:
    static std::intptr_t Fail(const std::string& path) { throw FileError(failure_, 0, path); }

    static inline FileFailure failure_ = FileFailure::Other;
    FileOpener previous_;
};

} // namespace kolomir::test
