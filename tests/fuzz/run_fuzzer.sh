#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Runs one libFuzzer target from a copy of its committed seeds, so that the seeds stay as they
# are, and prints only the outcome: the run's last line is its execution count.
#   run_fuzzer.sh FUZZER SEEDS LIMIT...     (LIMIT: -runs=N or -max_total_time=SECONDS)
set -euo pipefail
fuzzer=$1
seeds=$2
shift 2
corpus=$(mktemp -d)
log=$corpus.log
cp "$seeds"/* "$corpus/"
status=0
(cd "$corpus" && "$fuzzer" "$@" -print_final_stats=1 "$corpus" >"$log" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
    tail -40 "$log" >&2
    echo "$(basename "$fuzzer") found a fault; the input and the corpus are kept in $corpus" >&2
    exit 1
fi
grep -E '^stat::number_of_executed_units' "$log" | tail -1
rm -rf "$corpus" "$log"
