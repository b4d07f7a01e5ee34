#!/bin/bash
# One instance per user, decided by the kernel's lock and nothing else: a table of start-up
# situations, each started as the real program, each saying whether the start runs or is refused
# with the message. A normal end and an end by signal are both clean and leave no lock behind.
set -euo pipefail
program=$1
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
need_accessibility "$@"

use_scratch_home
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
# The other users' homes, made as root where the user nobody can reach them (the scratch home
# is private), and removed with the rest however the test ends.
others=$(mktemp -d)
chmod 755 "$others"
trap 'end_own_processes; rm -rf "$HOME" "$XDG_RUNTIME_DIR" "$others"' EXIT
login=$(id -un)
lock=$XDG_RUNTIME_DIR/Radixmorph-$login

# Starts the program and checks that it runs: its dialog comes, and closing it ends it with 0.
expect_runs() {
    local what=$1
    "$program" &
    local started=$!
    local dialog
    dialog=$(wait_for_windows Radixmorph) || fail "$what: no dialog"
    [ -z "$(windows_titled "Radixmorph Error")" ] || fail "$what: refused"
    close_window "$dialog"
    wait_for_exit "$started"
    [ "$exit_status" -eq 0 ] || fail "$what: ended with status $exit_status"
    echo "runs: $what"
}

# Starts the program while another copy runs and checks that it is refused: the error box comes
# with the message, no second dialog, and a non-zero status once the box is closed.
expect_refused() {
    local what=$1
    "$program" &
    local started=$!
    local error
    error=$(wait_for_windows "Radixmorph Error") || fail "$what: not refused"
    xdotool search --name '^Radixmorph Error$' >/dev/null || fail "$what: no error box"
    [ "$(windows_titled Radixmorph | grep -c .)" -eq 1 ] || fail "$what: a second dialog"
    close_window "$error"
    wait_for_exit "$started"
    [ "$exit_status" -ne 0 ] || fail "$what: the refused start ended with status 0"
    echo "refused: $what"
}

# Starts a copy that stays running; sets first and first_window.
start_first() {
    "$program" &
    first=$!
    first_window=$(wait_for_windows Radixmorph)
}

# A copy that ends by signal $1 leaves its lock file behind, but not its lock.
for signal in KILL TERM HUP INT; do
    start_first
    [ -f "$lock" ] || fail "no lock file in the runtime folder"
    expect_refused "a second start while the first runs (before SIG$signal)"
    kill -"$signal" "$first"
    wait_for_exit "$first"
    wait_for_windows Radixmorph 0 >/dev/null
    case $signal in
    KILL) ;;
    *) [ "$exit_status" -le 128 ] || fail "SIG$signal killed the program (status $exit_status)" ;;
    esac
    [ -f "$lock" ] || fail "the lock file went away"
    expect_runs "after a copy ended by SIG$signal"
done

# A termination signal also ends the program while a modal box is open over the converter.
start_first
click_widget "push button" Help
wait_for_windows Help >/dev/null
kill -TERM "$first"
wait_for_exit "$first"
[ "$exit_status" -le 128 ] || fail "SIGTERM with the Help box open killed the program"
wait_for_windows Help 0 >/dev/null
expect_runs "after SIGTERM with the Help box open"

# Whatever an earlier lock file holds, it is the lock that counts: the ids of live unrelated
# processes (this script, init), nothing, or garbage.
for content in "$$" 1 "" "garbage%$(printf '\001\377')"; do
    printf '%s' "$content" >"$lock"
    chmod 600 "$lock"
    expect_runs "with a lock file holding '$content'"
done

# Racing starts, as a double click on a launcher makes them: exactly one converter each time.
for pair in $(seq 20); do
    "$program" &
    one=$!
    "$program" &
    two=$!
    dialog=$(wait_for_windows Radixmorph)
    error=$(wait_for_windows "Radixmorph Error")
    survivor=$(window_pid "$dialog")
    [ "$survivor" = "$one" ] || [ "$survivor" = "$two" ] || fail "pair $pair: dialog of another process"
    close_window "$error"
    refused=$one
    [ "$survivor" = "$one" ] && refused=$two
    wait_for_exit "$refused"
    [ "$exit_status" -ne 0 ] || fail "pair $pair: the refused start ended with 0"
    [ "$(windows_titled Radixmorph | grep -c .)" -eq 1 ] || fail "pair $pair: two converters"
    close_window "$dialog"
    wait_for_exit "$survivor"
done
echo "runs once: 20 racing start pairs"

# A first copy slowed down while it takes the lock: the kernel's answer is there as soon as the
# lock is, and before it nobody holds it. Either way exactly one copy runs.
for when in delay_exit delay_enter; do
    strace -f -qq -o /dev/null -P "$lock" -e trace=fcntl -e inject=fcntl:"$when"=3000000 \
        "$program" &
    slowed=$!
    wait_until 100 test -f "$lock" || fail "the slowed copy made no lock file"
    "$program" &
    quick=$!
    dialog=$(wait_for_windows Radixmorph)
    error=$(wait_for_windows "Radixmorph Error")
    close_window "$error"
    close_window "$dialog"
    wait_for_exit "$quick"
    wait_for_exit "$slowed"
    [ "$(windows_titled Radixmorph | grep -c .)" -eq 0 ] || fail "$when: another converter came"
    echo "runs once: a first copy slowed by $when"
done

# Without a runtime folder the lock lives in the home folder, and guards just the same.
(
    unset XDG_RUNTIME_DIR
    start_first
    [ -f "$HOME/Radixmorph-$login" ] || fail "no lock file in the home folder"
    expect_refused "a second start with the lock in the home folder"
    close_window "$first_window"
    wait_for_exit "$first"
)
rm -f "$HOME/Radixmorph-$login"

# Another user at the same time, and a user whose runtime folder and home both refuse the lock:
# both run. Starting a copy as another user needs root.
if can_start_other_user; then
    start_first
    start_as_other_user "$program" "$others/home" writable
    wait_for_windows Radixmorph 2 >/dev/null
    stop_other_user
    close_window "$first_window"
    wait_for_exit "$first"
    echo "runs: another user at the same time"

    nowhere=$others/nowhere
    mkdir -m 755 "$nowhere" "$nowhere/runtime"
    start_as_other_user "$program" "$nowhere/home" readonly XDG_RUNTIME_DIR="$nowhere/runtime"
    dialog=$(wait_for_windows Radixmorph)
    [ -z "$(windows_titled "Radixmorph Error")" ] || fail "an unwritable home was reported"
    close_window "$dialog"
    wait "$other_session" || fail "with nowhere to lock, the program ended with status $?"
    other_pid=
    stop_other_user
    echo "runs: no writable runtime folder or home"
else
    echo "skipped the other users' starts: they need root"
fi
echo "single-instance guard: ok"
