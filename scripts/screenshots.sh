#!/bin/bash
# Remakes the README's screenshots on a virtual display: ./scripts/screenshots.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
# shellcheck source=packages.sh
source "$here/packages.sh"

if [ "${1:-}" != "--inside" ]; then
    "$here/install-packages.sh" "${TEST_PACKAGES[@]}"
    cmake -S "$top" -B "$top/build" >/dev/null
    cmake --build "$top/build" --target radixmorph -j"$(nproc)"
    exec "$here/with-display.sh" "$0" --inside
fi

# shellcheck source=../tests/e2e/lib.sh
source "$top/tests/e2e/lib.sh"
need_accessibility --inside
use_scratch_home

start_converter "$top/build/src/app/radixmorph"
dialog=$converter_window
# A number worth reading: typed into the decimal field, which follows the hexadecimal one.
xdotool mousemove 0 0
xdotool key Tab
xdotool type --delay 30 3735928559
sleep 0.5
import -frame -window "$dialog" "$top/docs/converter.png"
click_widget "push button" About
about=$(wait_for_windows About)
xdotool mousemove 0 0
sleep 0.5
import -frame -window "$about" "$top/docs/about.png"
echo "wrote docs/converter.png and docs/about.png"
