#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot of the Windows window: kolomir.exe under wine on a virtual
# display (Xvfb) with openbox, started in data/sample, after opening the sample bet list and
# clicking "Show". The wine prefix is one of its own per dpi, so the tests' prefix keeps 96 dpi.
#
# Usage: [DPI=192] tools/screenshot-windows.sh [BUILD_DIR] [OUT.png] [ABOUT.png]
#   defaults: build/windows and docs/window-windows.png; ABOUT.png, if given, gets the About
#   dialog. DPI (96 unless given) goes to wine's LogPixels, as Windows' display scaling does.
#   SCREEN=WxH sets the display's size in pixels (1024x768 at 96 dpi, in proportion at others,
#   unless given).
#   VIEWS=DIR also saves the Bets and Numbers views, in a larger window, as
#   DIR/bets-windows-DPI.png and DIR/numbers-windows-DPI.png; DIALOGS=DIR saves Draws > Add
#   draw... and Paste draws..., filled in, as DIR/add-draw-windows-DPI.png and
#   DIR/paste-draws-windows-DPI.png.
set -euo pipefail

if [[ ${1:-} == --on-display ]]; then
    # Second stage, inside xvfb-run: a window manager for the title bar, then the program.
    shift
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    sleep 1
    status=0
    "$@" || status=$?
    wineserver -w
    kill "$wm"
    exit $status
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build/windows}")
out=$(realpath -m "${2:-$root/docs/window-windows.png}")
about=${3:+$(realpath -m "$3")}
dpi=${DPI:-96}

cmake --build "$build" --target kolomir kolomir_win32_screenshot
export WINEPREFIX=$build/wine-screenshot-$dpi WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    wine wineboot --init >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w
fi

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
views=${VIEWS:+$(realpath -m "$VIEWS")}
if [[ -n $views ]]; then
    export KOLOMIR_SHOT_VIEWS="Z:$shots"
fi
dialogs=${DIALOGS:+$(realpath -m "$DIALOGS")}
if [[ -n $dialogs ]]; then
    export KOLOMIR_SHOT_DIALOGS="Z:$shots"
fi
cd "$root/data/sample"
screen=${SCREEN:-$((1024 * dpi / 96))x$((768 * dpi / 96))}
xvfb-run -a -s "-screen 0 ${screen}x24 -dpi $dpi" \
    "$root/tools/screenshot-windows.sh" --on-display \
    wine "$build/tests/win32/kolomir_win32_screenshot.exe" "$build/src/win32/kolomir.exe" \
    "Z:$root/data/sample" "$shots/window.bmp" ${about:+"$shots/about.bmp"}
mkdir -p "$(dirname "$out")"
python3 "$root/src/win32/make_pictures.py" png "$shots/window.bmp" "$out"
if [[ -n $about ]]; then
    python3 "$root/src/win32/make_pictures.py" png "$shots/about.bmp" "$about"
fi
if [[ -n $views ]]; then
    mkdir -p "$views"
    for view in bets numbers; do
        python3 "$root/src/win32/make_pictures.py" png "$shots/$view.bmp" "$views/$view-windows-$dpi.png"
    done
fi
if [[ -n $dialogs ]]; then
    mkdir -p "$dialogs"
    for dialog in add-draw paste-draws; do
        python3 "$root/src/win32/make_pictures.py" png "$shots/$dialog.bmp" \
            "$dialogs/$dialog-windows-$dpi.png"
    done
fi
echo "saved $out${about:+ $about}${views:+ and the views in $views}"
