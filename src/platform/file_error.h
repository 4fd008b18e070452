// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace kolomir {

/// What a failed step on a file comes to, the same on every system.
enum class FileFailure {
    NotFound,         ///< there is no file of that name
    BadName,          ///< a folder on the way is missing, or the system cannot hold the name
    TooManyOpenFiles, ///< the process or the system has no descriptor or handle left
    AccessDenied,     ///< no right to it, a folder where a file was wanted, or locked by another
    Other,            ///< anything else, known only by its number
};

/// A failed step on a file: what it comes to, the system's own error number (errno, or a
/// Windows error code) and the file's UTF-8 path. what() is the system's description of the
/// number. The layers above turn it into their own message for the player.
class FileError : public std::runtime_error {
public:
    /// The failure `failure`, of the system's error number `code`, met on the file at `path`.
    FileError(FileFailure failure, unsigned long code, std::string path);
    /// The same, described by `text` instead of the system's description of `code`.
    FileError(FileFailure failure, unsigned long code, std::string path, const std::string& text);

    /// What the failure comes to.
    FileFailure Failure() const { return failure_; }
    /// The system's error number; 0 when the failure came without one.
    unsigned long Code() const { return code_; }
    /// The file the step was taken on.
    const std::string& Path() const { return path_; }

private:
    FileFailure failure_;
    unsigned long code_;
    std::string path_;
};

/// What the system's error number `code` of a failed step on a file comes to.
FileFailure FileFailureOf(unsigned long code);

/// The system's description of its error number `code`.
std::string SystemErrorText(unsigned long code);

/// The system's own words for its error number `code` ("Too many levels of symbolic links"), in
/// English where the system has them; empty when it has none for that number.
std::string SystemReason(unsigned long code);

/// Throws the FileError of the system's error number `code` met on the file at `path`.
[[noreturn]] void ThrowFileError(unsigned long code, const std::string& path);

} // namespace kolomir
