#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot: the real main window on a virtual display (Xvfb), started in
# data/sample with its draw history, after opening the sample bet list and clicking "Show".
# With openbox installed the window gets a title bar, so the caption shows too.
#
# Usage: [DPI=192] tools/screenshot.sh [BUILD_DIR] [OUT.png] [ABOUT.png]
#   defaults: build/dev and docs/screenshot.png; ABOUT.png, if given, gets the About dialog.
#   DPI (96 unless given) is the display's resolution, told to the X server and, as Xft.dpi,
#   to the programs on it, as a HiDPI desktop does. SCREEN=WxH sets the display's size in pixels
#   (1024x768 at 96 dpi, in proportion at others, unless given).
# Needs xvfb-run (Debian: xvfb, xauth), optionally openbox, and a build with tests enabled.
set -euo pipefail

if [[ ${1:-} == --on-display ]]; then
    # Second stage, inside xvfb-run: a window manager for the title bar, then the program.
    shift
    # -noreset keeps the resource set here when this client leaves the server.
    if [[ ${DPI:-96} != 96 ]]; then
        echo "Xft.dpi: $DPI" | xrdb -nocpp -merge
    fi
    wm=
    if command -v openbox >/dev/null; then
        openbox --sm-disable >/dev/null 2>&1 &
        wm=$!
        sleep 1
    else
        echo "openbox not found: the screenshot will have no title bar" >&2
    fi
    status=0
    "$@" || status=$?
    if [[ -n $wm ]]; then
        kill "$wm"
    fi
    exit $status
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build/dev}")
shots=("$(realpath -m "${2:-$root/docs/screenshot.png}")")
if [[ $# -ge 3 ]]; then
    shots+=("$(realpath -m "$3")")
fi

cmake --build "$build" --target kolomir_screenshot
# A sanitized build's window on a real display meets the system libraries' own leaks.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/tools/lsan-suppressions.txt"
mkdir -p "$(dirname "${shots[0]}")"
# KOLOMIR_DATA: a folder with its own 6x45.txt and bets.txt, such as a real history.
cd "${KOLOMIR_DATA:-$root/data/sample}"
dpi=${DPI:-96}
# Displays from :150 up, clear of the wine tests' displays (from :99), which CI runs at the same
# time: xvfb-run -a picks a free one, but two picking at once can pick the same.
screen=${SCREEN:-$((1024 * dpi / 96))x$((768 * dpi / 96))}
xvfb-run -a -n 150 -s "-screen 0 ${screen}x24 -dpi $dpi -noreset" "$root/tools/screenshot.sh" --on-display \
    "$build/tests/app/kolomir_screenshot" bets.txt "${shots[@]}"
echo "saved ${shots[*]}"
