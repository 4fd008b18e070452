#!/usr/bin/env bash
# Takes the README's screenshot: the real main window on a virtual display (Xvfb), started in
# data/sample with its draw history, after opening the sample bet list and clicking "Show".
# With openbox installed the window gets a title bar, so the caption shows too.
#
# Usage: tools/screenshot.sh [BUILD_DIR] [OUT.png] [ABOUT.png]
#   defaults: build/dev and docs/screenshot.png; ABOUT.png, if given, gets the About dialog.
# Needs xvfb-run (Debian: xvfb, xauth), optionally openbox, and a build with tests enabled.
set -euo pipefail

if [[ ${1:-} == --on-display ]]; then
    # Second stage, inside xvfb-run: a window manager for the title bar, then the program.
    shift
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
mkdir -p "$(dirname "${shots[0]}")"
cd "$root/data/sample"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$root/tools/screenshot.sh" --on-display \
    "$build/tests/app/kolomir_screenshot" bets.txt "${shots[@]}"
echo "saved ${shots[*]}"
