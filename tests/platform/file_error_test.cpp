// SPDX-FileCopyrightText: 2026 The Kolomir developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the system's error numbers of a failed step on a file come to.

#include "platform/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace kolomir {
namespace {

TEST(FileFailureOf, GroupsTheSystemErrorNumbers) {
    const struct {
        int code;
        FileFailure failure;
    } cases[] = {
        {ENOENT, FileFailure::NotFound},
        {ENOTDIR, FileFailure::BadName},
        {EMFILE, FileFailure::TooManyOpenFiles},
        {ENFILE, FileFailure::TooManyOpenFiles},
        {EACCES, FileFailure::AccessDenied},
        {EPERM, FileFailure::AccessDenied},
        {EIO, FileFailure::Other},
        {ENOSPC, FileFailure::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileFailureOf(unsigned(c.code)), c.failure) << std::strerror(c.code);
}

TEST(FileError, CarriesTheSystemsOwnDescription) {
    try {
        ThrowFileError(ENOSPC, "/media/full/отчёт.txt");
    } catch (const FileError& error) {
        EXPECT_EQ(error.Failure(), FileFailure::Other);
        EXPECT_EQ(error.Code(), unsigned(ENOSPC));
        EXPECT_EQ(error.Path(), "/media/full/отчёт.txt");
        EXPECT_STREQ(error.what(), std::strerror(ENOSPC));
    }
}

} // namespace
} // namespace kolomir
