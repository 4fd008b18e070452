// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/byte_source.h"
#include "files/history_scan.h"
#include "platform/replace_file.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kolomir {

/// What adding draws needs to know of a history, gathered in one pass over its bytes that holds
/// none of them but the first block: what the reader makes of it (the draws for a HistoryIndex,
/// where it stops, its line ends), how its bytes are written, and a stamp of every byte, which
/// tells whether the file is still the one read.
struct HistoryFacts {
    HistoryScan scan;
    /// The file's first kSniffedBytes bytes, which decide how the reader takes it.
    std::string head;
    bool ascii = true; ///< no byte above 127
    bool utf8 = true;  ///< the bytes are UTF-8 (ASCII is too)
    /// The file's size and the stamp of its bytes; of the bytes up to the failure when the load
    /// fails, where the pass ends, since nothing can then be added.
    std::uint64_t size = 0;
    ContentStamp stamp;
};

/// Reads a history from `source` as ScanHistory does, gathering its facts; `each` sees every line
/// on the way. Only a failure to read the source is thrown.
HistoryFacts ReadHistoryFacts(ByteSource& source, const HistoryLineVisitor& each = {});
/// The same for the history file at UTF-8 `path`, opened as HistoryFile opens it.
HistoryFacts ReadHistoryFacts(const std::string& path, HistoryLock lock = HistoryLock::Take);
/// The same over a history file's bytes in memory.
HistoryFacts HistoryFactsOf(std::string_view file);

} // namespace kolomir
