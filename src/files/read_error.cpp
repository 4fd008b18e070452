// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/read_error.h"

#include "platform/reading_lock.h"
#include "platform/replace_file.h"

#include <algorithm>

namespace kolomir {

namespace {

// 300000000 -> "300,000,000": a count of that size is read at a glance only when grouped.
std::string Grouped(std::uint64_t value) {
    std::string digits = std::to_string(value);
    for (std::size_t i = digits.size(); i > 3; i -= 3)
        digits.insert(i - 3, 1, ',');
    return digits;
}

} // namespace

std::string IoErrorMessage(FileFailure failure, unsigned long code) {
    switch (failure) {
    case FileFailure::NotFound:
        return "File not found";
    case FileFailure::BadName:
        return "Invalid filename";
    case FileFailure::TooManyOpenFiles:
        return "Too many open files";
    case FileFailure::AccessDenied:
        return "File access denied";
    case FileFailure::Other:
        break;
    }
    // The number alone tells a player nothing; the system's words for it often say what to do.
    std::string message = "I/O error " + std::to_string(code);
    if (const std::string reason = SystemReason(code); !reason.empty())
        message.append(": ").append(reason);
    return message;
}

void ThrowReadError(const FileError& error) {
    if (dynamic_cast<const FileBusy*>(&error))
        throw ReadError("Another Kolomir program is writing the file; try again once it is done",
                        error.Path(), 0, ReadProblem::Busy);
    if (const auto* replace = dynamic_cast<const ReplaceError*>(&error);
        replace && (replace->Problem() == ReplaceProblem::Interrupted ||
                    replace->Problem() == ReplaceProblem::NotRestored))
        throw ReadError("A write of the file was cut short and could not be undone; its old "
                        "content is kept in " +
                            replace->Other(),
                        error.Path(), 0, ReadProblem::Interrupted);
    throw ReadError(IoErrorMessage(error.Failure(), error.Code()), error.Path(), 0,
                    error.Failure() == FileFailure::NotFound ? ReadProblem::FileMissing
                                                             : ReadProblem::Worded);
}

FileLock LockToRead(const std::string& path) {
    try {
        return ReadingLock(path);
    } catch (const FileError& error) {
        ThrowReadError(error);
    }
}

void ThrowNotAFile(const std::string& path) {
    throw ReadError("Not a file but a pipe, a device or a socket", path, 0, ReadProblem::NotAFile);
}

std::string NameDigitRun(const DigitRun& run) {
    if (run.length <= kDigitsNamedWhole)
        return std::string(run.head);
    std::string name(run.head.substr(0, kDigitsNamedAtEachEnd));
    name += "\u2026";
    name += run.tail.substr(run.tail.size() - std::min(run.tail.size(), kDigitsNamedAtEachEnd));
    name += " (" + Grouped(run.length) + " digits)";
    return name;
}

void ThrowConversionError(const DigitRun& run) {
    throw ReadError("'" + NameDigitRun(run) + "' is not a valid integer value");
}

} // namespace kolomir
