#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the locales the tests switch to into FOLDER (for LOCPATH), once per test run: a test
# machine may have none of them generated. A locale that cannot be built is left out, and the
# tests that need it skip.
#   build_locales.sh FOLDER NAME...      (NAME as ru_RU: built as NAME.UTF-8)
folder=$1
shift
mkdir -p "$folder"
for name in "$@"; do
    [ -f "$folder/$name.UTF-8/LC_NUMERIC" ] ||
        localedef -i "$name" -f UTF-8 "$folder/$name.UTF-8" >/dev/null 2>&1 || true
done
