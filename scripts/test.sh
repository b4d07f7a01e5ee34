#!/bin/bash
# Builds Radixmorph and runs every test: the unit tests without a display, the GUI and
# end-to-end tests on a virtual display of their own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
source "$here/packages.sh"

"$here/install-packages.sh" "${TEST_PACKAGES[@]}"

build="$top/build-test"
cmake -S "$top" -B "$build" -DRADIXMORPH_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

# A home of its own, so that the single-instance lock of a running copy does not interfere.
export HOME="$build/home"
mkdir -p "$HOME"
"$here/with-display.sh" ctest --test-dir "$build" --output-on-failure
