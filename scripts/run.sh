#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Builds Radixmorph and starts it on the current display; "./scripts/run.sh maskdemo" starts the
# masked-field showcase instead.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
# shellcheck source=packages.sh
source "$here/packages.sh"

"$here/install-packages.sh" "${BUILD_PACKAGES[@]}"
# A new tree is configured without the tests; one that the developer turned them on in keeps
# them, so that the README's developer loop works in the tree this made.
options=()
[ -f "$top/build/CMakeCache.txt" ] || options=(-DRADIXMORPH_TESTS=OFF)
cmake -S "$top" -B "$top/build" "${options[@]}" >/dev/null
# Everything, so that "cmake --install build" finds all it installs.
cmake --build "$top/build" -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Built $top/build/src/app/radixmorph; there is no display to start it on." >&2
    exit 1
fi
case "${1:-radixmorph}" in
maskdemo) exec "$top/build/src/maskdemo/maskdemo" ;;
*) exec "$top/build/src/app/radixmorph" ;;
esac
