#!/bin/bash
# Builds Radixmorph and runs every test: the unit tests without a display, the GUI and
# end-to-end tests on a virtual display of their own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
source "$here/packages.sh"

"$here/install-packages.sh" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

build="$top/build-test"
cmake -S "$top" -B "$build" -DRADIXMORPH_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

# A home of its own, so that the single-instance lock of a running copy does not interfere.
export HOME="$build/home"
mkdir -p "$HOME"
"$here/with-display.sh" ctest --test-dir "$build" --output-on-failure

# The fuzz targets, a short fixed number of runs each.
"$here/fuzz.sh"

# The same suite once more with AddressSanitizer and UndefinedBehaviorSanitizer. The Debian
# package is left out: it would only repackage the instrumented program.
asan="$top/build-asan"
cmake -S "$top" -B "$asan" -DRADIXMORPH_SANITIZE=ON -DRADIXMORPH_WERROR=ON >/dev/null
cmake --build "$asan" -j"$(nproc)"
# In a place any user may read: one test starts the program as another user.
suppressions=$(mktemp /tmp/radixmorph-lsan.XXXXXX)
trap 'rm -f "$suppressions"' EXIT
cp "$top/tests/lsan.supp" "$suppressions"
chmod 644 "$suppressions"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export HOME="$asan/home"
mkdir -p "$HOME"
"$here/with-display.sh" ctest --test-dir "$asan" --output-on-failure -E install_and_package
