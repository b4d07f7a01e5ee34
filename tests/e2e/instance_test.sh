#!/bin/bash
# One instance per user, decided by the kernel's lock and nothing else: a table of start-up
# situations, each started as the real program, each saying whether the start runs or is refused
# with the message. A normal end and an end by signal are both clean and leave no lock behind.
set -euo pipefail
program=$1
login_shim=$2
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
# Every start takes the lock in the home folder first, and in the runtime folder as well.
lock=$HOME/Radixmorph-$login
runtime_lock=$XDG_RUNTIME_DIR/Radixmorph-$login

# Each of these starts the program with the environment changed by any arguments given, as env
# takes them (VAR=value, -u VAR); env becomes the program, so $! is the program's id.

# Starts the program and checks that it runs: its dialog comes, and closing it ends it with 0.
expect_runs() {
    local what=$1
    shift
    env "$@" "$program" &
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
    shift
    env "$@" "$program" &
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
    env "$@" "$program" &
    first=$!
    first_window=$(wait_for_windows Radixmorph)
}

stop_first() {
    close_window "$first_window"
    wait_for_exit "$first"
}

# A copy that ends by signal $1 leaves its lock file behind, but not its lock.
for signal in KILL TERM HUP INT; do
    start_first
    [ -f "$lock" ] || fail "no lock file in the home folder"
    [ -f "$runtime_lock" ] || fail "no lock file in the runtime folder"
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

# Two starts with one home always meet, whatever their environments say of the runtime folder:
# one with it and one without, in both orders, and one whose runtime folder fails the checks (not
# private to the user) beside one whose folder passes.
shared=$(mktemp -d "$XDG_RUNTIME_DIR/shared.XXXXXX")
chmod 755 "$shared"
declare -A runtime_setting=(
    [with]="XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"
    [without]="-u XDG_RUNTIME_DIR"
    [failing]="XDG_RUNTIME_DIR=$shared"
)
for pair in with:without without:with failing:with with:failing without:failing; do
    first_setting=${pair%:*}
    second_setting=${pair#*:}
    # shellcheck disable=SC2086
    start_first ${runtime_setting[$first_setting]}
    # shellcheck disable=SC2086
    expect_refused "a start $second_setting the runtime folder beside one $first_setting it" \
        ${runtime_setting[$second_setting]}
    stop_first
done
[ -z "$(ls -A "$shared")" ] || fail "a lock file in a runtime folder that fails the checks"
rm -rf "$shared"

# Logins that are no valid file name, too long for one or holding '/', still get a lock of their
# own, with a name the folder can hold. The sanitizers' runtime is told that a preloaded library
# comes before it on purpose.
long_login=$(printf 'l%.0s' $(seq 250))
for odd_login in "$long_login" "ou=people/uid=$login"; do
    as_odd=(LD_PRELOAD="$login_shim" RADIXMORPH_TEST_LOGIN="$odd_login"
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
    start_first "${as_odd[@]}"
    expect_refused "a second start under the login '${odd_login:0:20}...'" "${as_odd[@]}"
    stop_first
    # The ordinary login's lock is another one: a copy under it runs beside the odd one.
    start_first "${as_odd[@]}"
    "$program" &
    ordinary=$!
    wait_for_windows Radixmorph 2 >/dev/null
    [ -z "$(windows_titled "Radixmorph Error")" ] || fail "the ordinary login was refused"
    kill -TERM "$ordinary"
    wait_for_exit "$ordinary"
    stop_first
    echo "runs: the ordinary login beside the login '${odd_login:0:20}...'"
    for folder in "$HOME" "$XDG_RUNTIME_DIR"; do
        odd_files=$(find "$folder" -maxdepth 1 -name 'Radixmorph-*' ! -name "Radixmorph-$login")
        [ "$(printf '%s' "$odd_files" | grep -c .)" -eq 1 ] ||
            fail "login '${odd_login:0:20}...': expected one lock file of its own in $folder, have: $odd_files"
        [ "$(basename "$odd_files" | wc -c)" -le 256 ] || fail "a lock file name over 255 bytes"
        rm -f "$odd_files"
    done
done

# Another user at the same time, and a user whose runtime folder and home both refuse the lock:
# both run. Starting a copy as another user needs root.
if can_start_other_user; then
    start_first
    start_as_other_user "$program" "$others/home" writable
    wait_for_windows Radixmorph 2 >/dev/null
    stop_other_user
    stop_first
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
