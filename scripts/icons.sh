#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Renders the program's picture, res/radixmorph.svg, into the committed artwork: the hicolor
# PNGs that are installed, and the XPM logos compiled into the program (32 px, and 64 px for a
# scale of 2). Run it after changing the picture; the build only uses what it wrote.
#   ./scripts/icons.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
"$here/install-packages.sh" librsvg2-bin imagemagick

svg=$top/res/radixmorph.svg
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# XPM knows no partial transparency, so the sizes compiled in are rendered with every pixel
# either opaque or transparent.
render() { rsvg-convert -w "$1" -h "$1" "$svg" -o "$2"; }
render_solid() {
    render "$1" "$work/soft.png"
    convert "$work/soft.png" -channel A -threshold 50% +channel "PNG32:$2"
}
# As C, with the name the program knows it by.
as_xpm() {
    convert "$1" "xpm:$work/$2.xpm"
    { echo "/* XPM */"; sed -n '/^"/,$p' "$work/$2.xpm" | sed '1i const char* const '"$2"'[] = {'; } >"$3"
}

for size in 16 24 48 64 128 256; do
    mkdir -p "$top/res/icons/${size}x${size}"
    render "$size" "$top/res/icons/${size}x${size}/radixmorph.png"
done
# ImageMagick's XPM writer reduces the colours; the 32 px icon is made from the logo it wrote.
mkdir -p "$top/res/icons/32x32"
render_solid 32 "$work/logo.png"
as_xpm "$work/logo.png" logo_xpm "$top/res/logo.xpm"
# Without ImageMagick's date and time chunks, so that a run that changes no pixel changes no file.
convert "$top/res/logo.xpm" -define png:exclude-chunks=date,time \
    "PNG32:$top/res/icons/32x32/radixmorph.png"
render_solid 64 "$work/logo64.png"
as_xpm "$work/logo64.png" logo64_xpm "$top/res/logo64.xpm"
echo "wrote res/icons/*/radixmorph.png, res/logo.xpm and res/logo64.xpm"
