#!/bin/bash
# The single-instance guard under faults: ten starts at once give one dialog and nine refusals,
# a refused start leaves the lock with its owner, a killed instance leaves no lock that refuses
# the next start, and a home where no lock can be made still lets the program run.
set -euo pipefail
program=$1
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

HOME=$(mktemp -d)
export HOME
trap 'end_own_processes; rm -rf "$HOME"' EXIT

pids=()
for _ in $(seq 10); do
    "$program" &
    pids+=($!)
done
dialog=$(wait_for_windows Radixmorph)
errors=$(wait_for_windows "Radixmorph Error" 9)
sleep 0.5
[ "$(windows_titled Radixmorph | wc -l)" -eq 1 ] || fail "more than one dialog"
for error in $errors; do
    close_window "$error"
done
survivor=$(window_pid "$dialog")
refused=0
for pid in "${pids[@]}"; do
    [ "$pid" = "$survivor" ] && continue
    wait_for_exit "$pid"
    [ "$exit_status" -ne 0 ] && refused=$((refused + 1))
done
[ "$refused" -eq 9 ] || fail "$refused refusals instead of nine"

# The refused starts did not take the lock away from the one that runs.
"$program" &
late=$!
wait_for_windows "Radixmorph Error" >/dev/null
close_window "$(windows_titled "Radixmorph Error")"
wait_for_exit "$late"
[ "$exit_status" -ne 0 ] || fail "a start after the refusals was not refused"

# Killed without a chance to clean up: the next start runs all the same.
kill -9 "$survivor"
wait_for_windows Radixmorph 0 >/dev/null
"$program" &
next=$!
dialog=$(wait_for_windows Radixmorph)
close_window "$dialog"
wait_for_exit "$next"
[ "$exit_status" -eq 0 ] || fail "the start after a killed instance ended with $exit_status"

# A home folder where no lock can be made: the program runs, without complaint. Root writes
# anywhere, so another user tries it, with a home that only root may write to.
if can_start_other_user; then
    locked=$(mktemp -d)
    start_as_other_user "$program" "$locked" readonly
    dialog=$(wait_for_windows Radixmorph)
    [ -z "$(windows_titled "Radixmorph Error")" ] || fail "an unwritable home was reported"
    close_window "$dialog"
    wait "$other_session" || fail "with an unwritable home the program ended with status $?"
    other_pid=
    stop_other_user
    rm -rf "$locked"
fi
echo "instance guard under faults: ok"
