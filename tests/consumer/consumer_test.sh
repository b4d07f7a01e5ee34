#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Builds tests/consumer three ways and runs each on the display: against the source tree with
# add_subdirectory, where neither GTest nor the X11 development files are to be found (and checks
# that the tree added nothing but the controls: the consumer's own package configuration, no
# tests of the tree's); and against the library installed from BUILD into a staging folder
# (DESTDIR), through find_package and through pkg-config.
# Usage: consumer_test.sh SOURCE_TREE BUILD SANITIZED SKIP_STATUS
set -euo pipefail
source_tree=$1
build=$2
sanitized=$3
skip=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A sanitized build's library needs the sanitizers' runtime in what links it.
flags=()
if [ "$sanitized" = ON ]; then
    flags=("-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined"
        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
fi

cmake -S "$source_tree/tests/consumer" -B "$scratch/build" -DRADIXMORPH_SOURCE="$source_tree" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON "${flags[@]}" \
    >"$scratch/configure.log" 2>&1 || {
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

DESTDIR=$scratch/stage cmake --install "$build" --component development --prefix /usr >/dev/null
for finds in package pkg-config; do
    if ! PKG_CONFIG_PATH=$(dirname "$(find "$scratch/stage" -name radixmorph-maskedit.pc)") cmake -S "$source_tree/tests/consumer" \
        -B "$scratch/$finds" -DCONSUMER_FINDS=$finds -DCMAKE_PREFIX_PATH="$scratch/stage/usr" \
        "${flags[@]}" >"$scratch/$finds.log" 2>&1 ||
        ! cmake --build "$scratch/$finds" -j"$(nproc)" >>"$scratch/$finds.log" 2>&1; then
        cat "$scratch/$finds.log"
        echo "FAIL: the consumer does not build against the installed library through $finds" >&2
        exit 1
    fi
done

if [ -z "${DISPLAY:-}" ]; then
    echo "SKIP: built three ways, but running the consumer needs a display (scripts/with-display.sh)"
    exit "$skip"
fi
for finds in build package pkg-config; do
    "$scratch/$finds/consumer" || {
        echo "FAIL: the consumer built through ${finds/build/the source tree} failed" >&2
        exit 1
    }
done
echo "consumer: ok"
