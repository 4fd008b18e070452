// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_error.h"

#include <utility>

namespace kolomir {

// Both constructors keep the same three values and differ only in what what() says; ThrowFileError
// derives the failure from the code, so the two always agree there.
FileError::FileError(FileFailure failure, unsigned long code, std::string path)
    : std::runtime_error(SystemErrorText(code)), failure_(failure), code_(code),
      path_(std::move(path)) {}

FileError::FileError(FileFailure failure, unsigned long code, std::string path,
                     const std::string& text)
    : std::runtime_error(text), failure_(failure), code_(code), path_(std::move(path)) {}

// Taking `code` by value fixes errno before later calls can change it.
void ThrowFileError(unsigned long code, const std::string& path) {
    throw FileError(FileFailureOf(code), code, path);
}

} // namespace kolomir
