#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Builds Radixmorph and runs every test: the source checks, the unit tests without a display, the
# GUI and end-to-end tests on a virtual display of their own, the install test, the fuzzers, and
# the whole suite once more built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Every stage runs even when an earlier one failed; the summary at the end names the failures.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
# shellcheck source=packages.sh
source "$here/packages.sh"

"$here/install-packages.sh" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" || exit 1

failed=()
# What did not run and why, from every suite, for the summary.
skips=$(mktemp)
trap 'rm -f "$skips"' EXIT
stage() {
    local name=$1
    shift
    echo "== $name"
    local started=$SECONDS
    if "$@"; then
        echo "== $name: passed in $((SECONDS - started)) s"
    else
        echo "== $name: FAILED after $((SECONDS - started)) s"
        failed+=("$name")
    fi
}

check_format() {
    git -C "$top" ls-files -z '*.cpp' '*.h' | (cd "$top" && xargs -0 clang-format --dry-run -Werror)
}

check_scripts() {
    git -C "$top" ls-files -z '*.sh' .ci/run | (cd "$top" && xargs -0 shellcheck -x -P SCRIPTDIR)
}

build() {
    cmake -S "$top" -B "$1" "${@:2}" >/dev/null && cmake --build "$1" -j"$(nproc)"
}

# Each run of the suite gets a home and a runtime folder of its own, so that a copy of the program
# the user has running (and its single-instance lock) stays out of the tests' way.
run_suite() {
    local build=$1
    shift
    local scratch
    scratch=$(mktemp -d)
    mkdir -m 700 "$scratch/home" "$scratch/runtime"
    HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime \
        "$here/with-display.sh" ctest --test-dir "$build" --output-on-failure "$@"
    local status=$?
    rm -rf "$scratch"
    report_skips "$build"
    return $status
}

# CTest names a skipped test but not its reason, which the test says on a line of its own
# ("skipped: ..."); both go into the summary.
report_skips() {
    local log=$1/Testing/Temporary/LastTest.log
    [ -f "$log" ] || return 0
    awk -v build="$(basename "$1")" '
        / Testing: / { name = $3 }
        /^skipped: / { print build ": " name ": " substr($0, 10) }' "$log" | tee -a "$skips"
}

sanitized_suite() {
    # In a place any user may read: one test starts the program as another user.
    local suppressions
    suppressions=$(mktemp /tmp/radixmorph-lsan.XXXXXX)
    cp "$top/tests/lsan.supp" "$suppressions"
    chmod 644 "$suppressions"
    # The Debian package is left out: it would only repackage the instrumented program.
    # Whole stacks (slower, but exact), so that each suppression can name where its allocation
    # is made.
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0 \
        LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_suite "$top/build-asan" -LE install
    local status=$?
    rm -f "$suppressions"
    return $status
}

stage "formatting (clang-format)" check_format
stage "shell scripts (shellcheck)" check_scripts
stage "build" build "$top/build-test" -DRADIXMORPH_WERROR=ON
stage "tests" run_suite "$top/build-test"
stage "fuzzing" "$here/fuzz.sh"
stage "sanitizer build" build "$top/build-asan" -DRADIXMORPH_SANITIZE=ON -DRADIXMORPH_WERROR=ON
stage "tests under the sanitizers" sanitized_suite

if [ -s "$skips" ]; then
    echo "skipped, with their reasons:"
    cat "$skips"
fi
if [ ${#failed[@]} -gt 0 ]; then
    printf 'FAILED: %s\n' "${failed[@]}"
    exit 1
fi
echo "all stages passed"
