// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/byte_source.h"

#include "files/read_error.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kolomir {

namespace {

// Gives the scanning code a history's bytes, from memory or from a file held under a lock. A
// FileError from opening, reading or closing is passed to ThrowReadError here.
InputFile Open(const std::string& path) {
    try {
        return InputFile(path, OpenMode::Inspect);
    } catch (const FileError& error) {
        ThrowReadError(error);
    }
}

} // namespace

std::size_t MemorySource::Read(char* into, std::size_t size) {
    const std::size_t got = std::min(size, bytes_.size() - pos_);
    if (got == 0) // an empty view may have no data() for memcpy
        return 0;
    std::memcpy(into, bytes_.data() + pos_, got);
    pos_ += got;
    return got;
}

// The members are built in the order declared: path_ first, because the lock and Open both use it,
// then the lock, so that the file is opened only once any lock is held.
HistoryFile::HistoryFile(std::string path, HistoryLock lock)
    : path_(std::move(path)), lock_(lock == HistoryLock::Take ? LockToRead(path_) : FileLock()),
      file_(Open(path_)) {
    if (!file_.IsRegularFile())
        ThrowNotAFile(path_);
}

std::size_t HistoryFile::Read(char* into, std::size_t size) {
    try {
        return file_.Read(into, size);
    } catch (const FileError& error) {
        ThrowReadError(error);
    }
}

void HistoryFile::Close() {
    try {
        file_.Close();
    } catch (const FileError& error) {
        ThrowReadError(error);
    }
    lock_.Release();
}

} // namespace kolomir
