#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Remakes the README's screenshots on a virtual display: ./scripts/screenshots.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
# shellcheck source=packages.sh
source "$here/packages.sh"

if [ "${1:-}" != "--inside" ]; then
    "$here/install-packages.sh" "${TEST_PACKAGES[@]}"
    cmake -S "$top" -B "$top/build" >/dev/null
    cmake --build "$top/build" --target radixmorph translations -j"$(nproc)"
    exec "$here/with-display.sh" "$0" --inside
fi

/usr/bin/python3 "$here/screenshots.py" "$top"
