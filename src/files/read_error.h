// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/file_error.h"
#include "platform/file_lock.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kolomir {

/// What a ReadError comes to, for a window that says more than its message, or says it in the
/// player's language.
enum class ReadProblem {
    Worded,      ///< what() says it all, in the words of the file formats
    FileMissing, ///< "File not found": there is no file at the path
    LineTooLong, ///< a line longer than a reader takes (kMaxLineBytes)
    Busy,        ///< another Kolomir program was writing the file for longer than a reader waits
    Interrupted, ///< a write of Kolomir's was cut short and cannot be undone by this user; the
                 ///< message names the journal that holds the old content
    NotAFile,    ///< a pipe, a device or a socket where the history's upkeep wants a file
};

/// A failure to load a file. what() is the message the user sees; the file and the line it
/// comes from travel beside it, for each front-end to show in its own way.
class ReadError : public std::runtime_error {
public:
    explicit ReadError(const std::string& message, std::string path = {}, std::int64_t line = 0,
                       ReadProblem problem = ReadProblem::Worded)
        : std::runtime_error(message), path_(std::move(path)), line_(line), problem_(problem) {}

    /// The file the load was reading; empty when the error was raised outside a load.
    const std::string& Path() const { return path_; }
    /// The 1-based line the error was found in; 0 for the file as a whole.
    std::int64_t Line() const { return line_; }
    /// What the failure comes to.
    ReadProblem Problem() const { return problem_; }

private:
    std::string path_;
    std::int64_t line_ = 0;
    ReadProblem problem_ = ReadProblem::Worded;
};

/// The message for a failed step on a file, by what it comes to and the system's error number
/// `code` ("File not found", "File access denied", "I/O error 40: Too many levels of symbolic
/// links", ...).
std::string IoErrorMessage(FileFailure failure, unsigned long code);

/// Throws the ReadError that tells the player of `error`, naming its file.
[[noreturn]] void ThrowReadError(const FileError& error);

/// Takes the lock that a read of a file of the player's holds (ReadingLock), throwing the
/// ReadError of what keeps it from being read.
[[nodiscard]] FileLock LockToRead(const std::string& path);

/// Throws the ReadError that refuses `path` as a pipe, a device or a socket, which the history's
/// upkeep never reads: it could wait for ever or never end, and a file cannot be put in its place.
[[noreturn]] void ThrowNotAFile(const std::string& path);

/// A digit run up to this length is named as written; a longer one by its ends.
inline constexpr std::size_t kDigitsNamedWhole = 80;
/// How many digits of each end name a longer run.
inline constexpr std::size_t kDigitsNamedAtEachEnd = 30;

/// A digit run as the scan keeps it: its length, its first digits (all of them when it is
/// short) and its last ones.
struct DigitRun {
    std::string_view head;
    std::string_view tail;
    std::uint64_t length = 0;
};

/// How a digit run is named in a message: as written when short enough to read, else its two
/// ends around an ellipsis and its length ("1234…6789 (300,000,000 digits)").
std::string NameDigitRun(const DigitRun& run);

/// Throws the ReadError for a digit run whose value is above 2147483647.
[[noreturn]] void ThrowConversionError(const DigitRun& run);

} // namespace kolomir
