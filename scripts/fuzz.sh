#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each from the committed seed corpus:
#   ./scripts/fuzz.sh            a short fixed number of runs each (what the tests do)
#   ./scripts/fuzz.sh 3600       about that many seconds each, as long as you like
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
# shellcheck source=packages.sh
source "$here/packages.sh"
"$here/install-packages.sh" "${FUZZ_PACKAGES[@]}"

build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DRADIXMORPH_FUZZ=ON -DRADIXMORPH_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target mask_fuzzer parse_fuzzer catalogue_fuzzer paste_fuzzer -j"$(nproc)"

if [ -z "${1:-}" ]; then
    exec ctest --test-dir "$build" -L fuzz --output-on-failure
fi
for target in mask parse catalogue paste; do
    echo "fuzzing $target for $1 s"
    bash "$top/tests/fuzz/run_fuzzer.sh" "$build/tests/fuzz/${target}_fuzzer" \
        "$top/tests/fuzz/corpus/$target" -max_total_time="$1"
done
