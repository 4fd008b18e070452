// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share: the input as a real file, and one set of tables for the run.

#include "model/model.h"
#include "model/prize_tables.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#ifdef _WIN32
#include "support/temp_dir.h"
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kolomir::fuzz {

/// The tables every input of a run works on, with the game profile and prize tables set: making
/// 3 MB of tables per input would drown the search.
inline Model& SharedModel() {
    static const std::unique_ptr<Model> model = [] {
        auto made = std::make_unique<Model>();
        SetGameProfile(*made);
        CalcPrizeTables(*made);
        return made;
    }();
    return *model;
}

#ifdef _WIN32
/// The input as a real file, which Windows can only give on a disk: the corpus replays there, it
/// is not fuzzed.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size)
        : path_(folder_.Write("input", {reinterpret_cast<const char*>(data), size})) {}

    const std::string& Path() const { return path_; }

private:
    test::TempDir folder_;
    std::string path_;
};
#else
/// Fuzz input as a real file that never touches the disk: a memfd opened again through
/// /proc/self/fd, so every file step the readers take is the one users hit.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size)
        : fd_(::memfd_create("kolomir-fuzz", MFD_CLOEXEC)) {
        if (fd_ < 0)
            throw std::runtime_error("memfd_create failed");
        for (std::size_t done = 0; done < size;) {
            const ssize_t wrote = ::write(fd_, data + done, size - done);
            if (wrote <= 0)
                throw std::runtime_error("write to memfd failed");
            done += std::size_t(wrote);
        }
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& Path() const { return path_; }

private:
    int fd_;
    std::string path_;
};
#endif

} // namespace kolomir::fuzz
