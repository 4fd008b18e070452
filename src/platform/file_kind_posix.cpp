// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_kind.h"

#include <sys/stat.h>

namespace kolomir {

// Sorts a path by the mode stat reports: a link to a folder gives Folder, while a dangling link
// makes stat fail and gives Unknown.
FileKind KindOfFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return FileKind::Unknown;
    if (S_ISREG(info.st_mode))
        return FileKind::File;
    return S_ISDIR(info.st_mode) ? FileKind::Folder : FileKind::Other;
}

} // namespace kolomir
