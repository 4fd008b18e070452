#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolomir developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the committed SVG sources of the program's pictures into the PNG files that the
# program and the icon theme use. Run it after changing an SVG and commit both.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
id=io.github.kolomir.Kolomir

for size in 16 32 48 64 128 256; do
    mkdir -p "$root/packaging/icons/$size"
    rsvg-convert -w "$size" -h "$size" "$root/packaging/icons/$id.svg" \
        -o "$root/packaging/icons/$size/$id.png"
done
# Each picture at its size and at twice it, which a screen scaled 1.5 or 2 times shrinks to
# the frame, sharp.
rsvg-convert -w 468 -h 60 "$root/src/app/pictures/banner.svg" -o "$root/src/app/pictures/banner.png"
rsvg-convert -w 936 -h 120 "$root/src/app/pictures/banner.svg" -o "$root/src/app/pictures/banner@2x.png"
rsvg-convert -w 150 -h 230 "$root/src/app/pictures/about.svg" -o "$root/src/app/pictures/about.png"
rsvg-convert -w 300 -h 460 "$root/src/app/pictures/about.svg" -o "$root/src/app/pictures/about@2x.png"
