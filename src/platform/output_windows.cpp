// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output.h"

#include "platform/windows_error.h"

#include <algorithm>
#include <cerrno>
#include <io.h>
#include <string>
#include <windows.h>

namespace kolomir {

namespace {

// How many bytes at the end of `text` begin a UTF-8 sequence that the text does not finish.
std::size_t UnfinishedTail(std::string_view text) {
    const std::size_t lookBack = std::min<std::size_t>(text.size(), 3);
    for (std::size_t back = 1; back <= lookBack; ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its lead lies further back
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? back : 0;
    }
    return 0;
}

// A console shows UTF-16, not bytes: the text is converted, and a character cut in two by the
// caller's blocks waits for its second half.
bool WriteToConsole(HANDLE console, std::string& pending, const char* bytes, std::size_t size) {
    pending.append(bytes, size);
    const std::size_t whole = pending.size() - UnfinishedTail(pending);
    // A byte that is not UTF-8 shows as U+FFFD; the report itself is always UTF-8.
    std::wstring wide;
    if (whole > 0) {
        const int length =
            ::MultiByteToWideChar(CP_UTF8, 0, pending.data(), int(whole), nullptr, 0);
        wide.resize(std::size_t(std::max(length, 0)));
        ::MultiByteToWideChar(CP_UTF8, 0, pending.data(), int(whole), wide.data(), length);
    }
    pending.erase(0, whole);
    // Old consoles refuse very large single writes; pieces of 8 K characters always go through.
    constexpr std::size_t kPiece = 8192;
    for (std::size_t done = 0; done < wide.size();) {
        std::size_t piece = std::min(kPiece, wide.size() - done);
        if (done + piece < wide.size() && IS_HIGH_SURROGATE(wide[done + piece - 1]))
            --piece;
        DWORD written = 0;
        if (!::WriteConsoleW(console, wide.data() + done, DWORD(piece), &written, nullptr) ||
            written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

ssize_t WriteOutput(int fd, const char* bytes, std::size_t size) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return -1;
    }
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
        // In slices, so the text converted at once stays small whatever the caller hands over.
        size = std::min<std::size_t>(size, std::size_t(1) << 20);
        static std::string pending[3];
        std::string unused;
        std::string& carry = fd >= 0 && fd < 3 ? pending[fd] : unused;
        if (!WriteToConsole(handle, carry, bytes, size)) {
            errno = ErrnoFromWindowsWriteError(::GetLastError());
            return -1;
        }
        return ssize_t(size);
    }
    // Files and pipes get the bytes as they are: no CR before LF, no code page.
    DWORD written = 0;
    const DWORD want = DWORD(std::min<std::size_t>(size, std::size_t(1) << 30));
    if (!::WriteFile(handle, bytes, want, &written, nullptr)) {
        errno = ErrnoFromWindowsWriteError(::GetLastError());
        return -1;
    }
    return ssize_t(written);
}

// The Windows edition writes its report in order; placing blocks would need overlapped writes
// through the file's handle, which the command does not use.
ssize_t WriteOutputAt(int, const char*, std::size_t, std::uint64_t) {
    errno = ENOSYS;
    return -1;
}

// Descriptors of files and pipes block on Windows: a full output never says EAGAIN.
bool WaitUntilOutputWritable(int) {
    return true;
}

std::optional<std::uint64_t> PlaceableOutputOffset(int) {
    return std::nullopt;
}

bool SetOutputOffset(int fd, std::uint64_t offset) {
    return ::_lseeki64(fd, std::int64_t(offset), SEEK_SET) >= 0;
}

} // namespace kolomir
