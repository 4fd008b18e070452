// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of ReplacingFile share: a replace in a few writes, the names in a folder, what a
// file holds, and failures brought about step by step as SQLite's I/O tests bring them about.

#include "cli/run_program.h"
#include "platform/replace_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace kolomir::test {

/// An error of the disk itself, of the kind any step may meet.
#ifdef _WIN32
inline constexpr unsigned long kIoError = ERROR_CRC;
inline constexpr unsigned long kDiskFull = ERROR_DISK_FULL;
#else
inline constexpr unsigned long kIoError = EIO;
inline constexpr unsigned long kDiskFull = ENOSPC;
#endif

inline const char* NameOf(ReplaceStep step) {
    static const char* const kNames[] = {"Inspect", "Create",    "Open",   "Reserve",  "Read",
                                         "Copy",    "Write",     "Owner",  "Mode",     "Sync",
                                         "Close",   "Backup",    "Rename", "Truncate", "SyncFolder",
                                         "Remove",  "Attributes"};
    return kNames[static_cast<int>(step)];
}

/// The UTF-8 path of `path`.
inline std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

/// What the file at UTF-8 `path` holds; nothing when there is no file.
inline std::optional<std::string> Held(const std::string& path) {
    const std::filesystem::path file = TempDir::FromUtf8(path);
    if (!std::filesystem::exists(file))
        return std::nullopt;
    return ReadWhole(file);
}

/// The names in `folder`.
inline std::set<std::string> Entries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(Utf8(entry.path().filename()));
    return names;
}

/// Whether `name` is one of Kolomir's own temporary files.
inline bool IsKolomirTemporary(std::string_view name) {
    return name.starts_with('.') && name.ends_with(".tmp") &&
           name.find(".kolomir-") != std::string_view::npos;
}

/// Replaces the file at `path` with `content`, written in pieces of `piece` bytes.
inline Replaced Replace(const std::string& path, std::string_view content,
                        ReplaceOptions options = {}, ReplaceCalls calls = {},
                        std::size_t piece = 7) {
    ReplacingFile file(path, std::move(options), std::move(calls));
    for (std::size_t at = 0; at < content.size(); at += piece)
        file.Write(content.substr(at, piece));
    return file.Commit();
}

/// Fails the `failAt`-th step a replace takes (counting from 1) with `code`, and with
/// `persistent` every step after it too, as a disk that has gone bad.
class Faults {
public:
    Faults(int failAt, bool persistent, unsigned long code = kIoError)
        : state_(std::make_shared<State>(State{failAt, persistent, code, 0, {}})) {}

    ReplaceCalls Calls() const {
        ReplaceCalls calls;
        calls.fault = [state = state_](ReplaceStep step) -> unsigned long {
            ++state->taken;
            if (state->taken < state->failAt ||
                (state->taken > state->failAt && !state->persistent))
                return 0;
            state->failed.push_back(step);
            return state->code;
        };
        return calls;
    }
    /// The steps made to fail, the first one first.
    const std::vector<ReplaceStep>& Failed() const { return state_->failed; }

private:
    struct State {
        int failAt;
        bool persistent;
        unsigned long code;
        int taken = 0;
        std::vector<ReplaceStep> failed;
    };
    std::shared_ptr<State> state_;
};

} // namespace kolomir::test

namespace kolomir {

inline void PrintTo(ReplaceStep step, std::ostream* out) {
    *out << test::NameOf(step);
}

} // namespace kolomir
