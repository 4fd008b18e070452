// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/reading_lock.h"

#include "platform/replace_file_parts.h"

#include <mutex>
#include <utility>

namespace kolomir {

namespace {

// Keeps one list for the whole program of files whose old content was put back, filled by
// NoteRestoredFile and emptied by TakeRestoredFiles, and lets locks be taken with the wait of the
// default calls.
std::mutex restoredMutex;
std::vector<std::string>& Restored() {
    static std::vector<std::string> files;
    return files;
}

} // namespace

std::vector<std::string> TakeRestoredFiles() {
    const std::lock_guard lock(restoredMutex);
    // Read and emptied under one lock, so no path noted meanwhile is lost.
    return std::exchange(Restored(), {});
}

FileLock ReadingLock(const std::string& path) {
    return ReadingLock(path, replace::DefaultCalls().lock);
}

FileLock WritingLock(const std::string& path) {
    return WritingLock(path, replace::DefaultCalls().lock);
}

void NoteRestoredFile(const std::string& path) {
    const std::lock_guard lock(restoredMutex);
    Restored().push_back(path);
}

} // namespace kolomir
