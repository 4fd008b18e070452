#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a wine program that opens windows: on the display there is, or on a virtual one.
# Usage: with_display.sh WINEPREFIX COMMAND...
# Wine's desktop process lives on the display it started on, so the prefix's processes are waited
# for before a virtual display goes away.
set -u
prefix=$1
shift
if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    "$@"
    status=$?
    WINEPREFIX="$0" wineserver -w
    exit $status' "$prefix" "$@"
