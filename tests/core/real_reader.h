// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program's own reader makes of a history's bytes: the oracle that the in-memory scan,
// the check and the lines written for new draws are held to.

#include "files/history_scan.h"
#include "files/read_combs.h"
#include "files/read_error.h"
#include "support/temp_dir.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace kolomir::test {

struct ReaderView {
    std::int32_t drawCount = 0;
    std::map<std::int32_t, DrawRow> rows; ///< the rows that are not all zero
    std::int64_t skipped = 0;
    std::string error; ///< the message the load ended with, if it failed
    std::int64_t errorLine = 0;

    bool operator==(const ReaderView&) const = default;
};

inline void PrintTo(const ReaderView& view, std::ostream* out) {
    *out << "{" << view.drawCount << " draws, " << view.skipped << " skipped";
    if (!view.error.empty())
        *out << ", \"" << view.error << "\" at line " << view.errorLine;
    for (const auto& [draw, row] : view.rows) {
        *out << "; " << draw << ":";
        for (const std::int32_t number : row)
            *out << " " << number;
    }
    *out << "}";
}

/// The bytes of the file at `path`.
inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// ReadCombs over `bytes`, written to a file of a fresh folder.
inline ReaderView ReadWithReadCombs(std::string_view bytes) {
    const TempDir dir;
    const auto model = std::make_unique<Model>();
    SetGameProfile(*model);
    ReaderView view;
    try {
        view.skipped = ReadCombs(*model, dir.Write("6x45.txt", bytes)).Count();
    } catch (const ReadError& error) {
        view.error = error.what();
        view.errorLine = error.Line();
    }
    view.drawCount = model->DrawCount;
    for (std::int32_t draw = 1; draw <= kMaxDraws; ++draw)
        if (model->DrawTable[draw] != DrawRow{})
            view.rows[draw] = model->DrawTable[draw];
    return view;
}

/// The same view of what ScanHistory says the reader stores.
inline ReaderView ViewOf(const HistoryScan& scan) {
    ReaderView view;
    view.drawCount = std::int32_t(scan.stored.size());
    for (const StoredDraw& stored : scan.stored)
        view.rows[stored.draw] = stored.numbers;
    std::erase_if(view.rows, [](const auto& row) { return row.second == DrawRow{}; });
    view.skipped = scan.notStored;
    if (scan.failure) {
        // A load that fails reports its error alone.
        view.skipped = 0;
        view.error = scan.failure->message;
        view.errorLine = scan.failure->line;
    }
    return view;
}

} // namespace kolomir::test
