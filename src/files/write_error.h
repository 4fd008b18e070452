// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file of the player's that Kolomir could not write: a report or a table saved, draws added
// to the history. Not a ReadError: nothing was read wrong, and the file is as it was.

#include <stdexcept>
#include <string>
#include <utility>

namespace kolomir {

class ReplaceError;

/// A write that did not happen. what() says why and what the player can do; Path() is the file
/// it is about, which the front ends show on a line of its own, as for a file that could not be
/// read.
class WriteError : public std::runtime_error {
public:
    WriteError(const std::string& message, std::string path)
        : std::runtime_error(message), path_(std::move(path)) {}
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// The file a write's message names for `error`: where the path's links lead, the journal that
/// holds the old content a write in place could not put back, or the path itself.
const std::string& FileOfProblem(const ReplaceError& error);

/// Why no backup could be kept (ReplaceProblem::BackupInTheWay, BackupRefused), and what the
/// player can do about it.
std::string BackupWhy(const ReplaceError& error);
std::string BackupWhat(const ReplaceError& error);

} // namespace kolomir
