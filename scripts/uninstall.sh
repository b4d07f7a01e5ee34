#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Removes what the last "cmake --install" of the build tree $1 (default build) put in: its files
# and the folders it made, as that install recorded them. A file that a Debian package owns, or
# that is no longer what the install wrote there (a folder, a link), is left alone and named.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$(dirname "$here")/build}
record=$build/installed.txt
if [ ! -f "$record" ]; then
    echo "uninstall: $record does not exist: nothing was installed from $build" >&2
    exit 1
fi

owned_by_package() {
    command -v dpkg >/dev/null && dpkg -S "$1" >/dev/null 2>&1
}

kept=0
while read -r kind path; do
    case "$kind" in
    file)
        if [ ! -e "$path" ] && [ ! -L "$path" ]; then
            continue
        elif owned_by_package "$path"; then
            echo "uninstall: keeping $path: a package owns it" >&2
            kept=1
        elif [ -L "$path" ] || [ ! -f "$path" ]; then
            echo "uninstall: keeping $path: it is no longer the file installed there" >&2
            kept=1
        else
            rm -f -- "$path"
        fi
        ;;
    folder)
        # Only when empty: whatever else was put there since stays, and so does its folder.
        if [ -d "$path" ] && ! owned_by_package "$path"; then
            rmdir -- "$path" 2>/dev/null || true
        fi
        ;;
    esac
done <"$record"
rm -f -- "$record"
exit "$kept"
