// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_lock.h"

#include <utility>

namespace kolomir {

// Code 0, as no system error lies behind a wait that ran out.
FileBusy::FileBusy(std::string path)
    : FileError(FileFailure::Other, 0, std::move(path), "held by another Kolomir program") {}

FileLock::FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, kNone)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far goes first, or its handle would be lost; `other` is left with kNone
        // so that only one object releases it.
        Release();
        handle_ = std::exchange(other.handle_, kNone);
    }
    return *this;
}

FileLock::~FileLock() {
    Release();
}

} // namespace kolomir
