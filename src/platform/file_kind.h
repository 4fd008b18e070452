// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace kolomir {

/// What a path names, for a program that reads it as a file.
enum class FileKind {
    File,    ///< a file of bytes on a disk
    Folder,  ///< a folder
    Other,   ///< a device, a pipe or a socket: reading it may never end, or wait for ever
    Unknown, ///< it cannot be told, such as for a path that names nothing
};

/// What the UTF-8 `path` names, where its links lead; without opening it where opening alone
/// could wait (a named pipe without a writer) or do something (a device).
FileKind KindOfFile(const std::string& path);

} // namespace kolomir
