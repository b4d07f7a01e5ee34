#!/bin/bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each from the committed seed corpus:
#   ./scripts/fuzz.sh            a short fixed number of runs each (what the tests do)
#   ./scripts/fuzz.sh 3600       about that many seconds each, as long as you like
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
source "$here/packages.sh"
"$here/install-packages.sh" "${FUZZ_PACKAGES[@]}"

build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DRADIXMORPH_FUZZ=ON -DRADIXMORPH_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target mask_fuzzer parse_fuzzer -j"$(nproc)"

if [ -n "${1:-}" ]; then
    limit=(-max_total_time="$1")
else
    limit=(-runs=100000)
fi
for target in mask parse; do
    # The corpus grows in a scratch copy; the committed seeds stay as they are.
    corpus=$(mktemp -d)
    cp "$top/tests/fuzz/corpus/$target/"* "$corpus/"
    echo "fuzzing $target: ${limit[*]}"
    status=0
    (cd "$corpus" && "$build/tests/fuzz/${target}_fuzzer" "${limit[@]}" -print_final_stats=1 \
        "$corpus" >"$corpus.log" 2>&1) || status=$?
    grep -E '^(Done|stat::number_of_executed_units|SUMMARY|invariant)' "$corpus.log" || true
    if [ "$status" -ne 0 ]; then
        tail -40 "$corpus.log" >&2
        echo "fuzzing $target found a fault; the input is kept in $corpus" >&2
        exit 1
    fi
    rm -rf "$corpus" "$corpus.log"
done
