#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Builds tests/consumer against the source tree with add_subdirectory, where neither GTest nor the
# X11 development files are to be found, and checks that the tree added nothing but the controls:
# the consumer's own package configuration, no tests of the tree's. Then runs the consumer on the
# display. Usage: consumer_test.sh SOURCE_TREE SKIP_STATUS
set -euo pipefail
source_tree=$1
skip=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake -S "$source_tree/tests/consumer" -B "$scratch/build" -DRADIXMORPH_SOURCE="$source_tree" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON >"$scratch/configure.log" 2>&1 || {
    cat "$scratch/configure.log"
    echo "FAIL: the consumer does not configure with the tree added" >&2
    exit 1
}
grep -q 'set(CPACK_PACKAGE_NAME "maskedit-consumer")' "$scratch/build/CPackConfig.cmake" || {
    echo "FAIL: the tree changed the consumer's package configuration" >&2
    exit 1
}
tests=$(ctest --test-dir "$scratch/build" -N | sed -n 's/^Total Tests: //p')
[ "${tests:-0}" -eq 0 ] || {
    echo "FAIL: the tree added $tests tests to the consumer's" >&2
    exit 1
}
cmake --build "$scratch/build" --target consumer -j"$(nproc)" >"$scratch/build.log" 2>&1 || {
    cat "$scratch/build.log"
    echo "FAIL: the consumer does not build" >&2
    exit 1
}
if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: built, but running the consumer needs a display (scripts/with-display.sh)"
    exit "$skip"
fi
"$scratch/build/consumer"
echo "consumer: ok"
