# Helpers for driving the built program from outside, on the display the tests run on.
# Every wait here is for a state, with a deadline; none is for a fixed time.
# shellcheck shell=bash
# Several variables set here (exit_status, converter_pid, ...) are results for the scripts.
# shellcheck disable=SC2034

# CTest reports a test that ends with this status as skipped.
skip_status=77

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "skipped: $*" >&2
    exit "$skip_status"
}

need_display() {
    if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
        skip "needs an X display with a window manager; run it with scripts/with-display.sh, as scripts/test.sh does"
    fi
}

# Runs the command until it succeeds, for at most $1 tenths of a second; fails the test after.
wait_until() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# Ids of the top-level windows whose title is exactly $1.
windows_titled() {
    # wmctrl gives up when a window goes away while it reads the list; that is just no window.
    { wmctrl -l 2>/dev/null || true; } | awk -v title="$1" '{ id = $1; $1 = $2 = $3 = ""; sub(/^ +/, ""); if ($0 == title) print id }'
}

# The process that owns window $1, as the window manager knows it.
window_pid() {
    local pid
    for _ in $(seq 50); do
        pid=$({ wmctrl -lp 2>/dev/null || true; } | awk -v id="$1" '$1 == id {print $3}')
        [ -n "$pid" ] && [ "$pid" != 0 ] && { echo "$pid"; return 0; }
        sleep 0.1
    done
    fail "no process for window $1"
}

# Closes window $1 as its close box would; a window already gone is closed enough.
close_window() {
    wmctrl -i -c "$1" 2>/dev/null || true
}

# Waits until exactly $2 (default 1) windows are titled $1; prints their ids. The deadline is a
# minute: the sanitized program, gathering whole stacks at every allocation, takes seconds to
# start even on an idle machine, and a busy one multiplies that.
wait_for_windows() {
    local title=$1 count=${2:-1} ids
    for _ in $(seq 600); do
        ids=$(windows_titled "$title")
        if [ "$(printf '%s' "$ids" | grep -c .)" -eq "$count" ]; then
            printf '%s\n' "$ids"
            return 0
        fi
        sleep 0.1
    done
    fail "expected $count window(s) titled '$title', have: $(wmctrl -l)"
}

# Waits for process $1 to end and sets exit_status to its status. A child of this shell is
# reaped with wait (which must then run in this shell, not in a command substitution).
wait_for_exit() {
    local pid=$1
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "process $pid did not end"
    exit_status=0
    wait "$pid" 2>/dev/null || exit_status=$?
}

# Makes the program readable through AT-SPI: a session bus of its own (the script re-runs itself
# under dbus-run-session) and the accessibility bus on it.
need_accessibility() {
    need_display
    if [ -z "${RADIXMORPH_A11Y_BUS:-}" ]; then
        RADIXMORPH_A11Y_BUS=1 exec dbus-run-session -- bash "$0" "$@"
    fi
    export NO_AT_BRIDGE=0 GTK_MODULES=
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    wait_until 100 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"
}

a11y() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y.py" "$@"
}

# The converter as the accessibility interface shows it.
read_forms() {
    a11y forms
}

# Waits until the converter's forms read $1.
expect_forms() {
    local got
    for _ in $(seq 50); do
        got=$(read_forms)
        [ "$got" = "$1" ] && return 0
        sleep 0.1
    done
    fail "expected $1, read $got"
}

# Whether the keyboard focus in window $1 is somewhere else than $2 (as "focused" prints it).
focus_moved_from() {
    [ "$(a11y focused "$1")" != "$2" ]
}

# Clicks the widget of role $1 named $2 (in the window titled $3, default Radixmorph).
click_widget() {
    local at
    at=$(a11y centre "$1" "$2" "${3:-Radixmorph}")
    # shellcheck disable=SC2086
    xdotool mousemove $at click 1
}

# Gives the test a home of its own, removed at the end together with whatever the test left
# running (its own children only).
use_scratch_home() {
    HOME=$(mktemp -d)
    export HOME
    trap 'end_own_processes; rm -rf "$HOME"' EXIT
}

# Ends the processes this script started, and nothing else.
end_own_processes() {
    [ -n "${other_pid:-}" ] && stop_other_user
    local pids
    pids=$(jobs -p)
    # shellcheck disable=SC2086
    [ -n "$pids" ] && kill $pids 2>/dev/null
    return 0
}

# Starts the program $1 and waits for its dialog; sets converter_pid and converter_window.
start_converter() {
    "$1" &
    converter_pid=$!
    converter_window=$(wait_for_windows Radixmorph)
    xdotool windowactivate --sync "$converter_window" >/dev/null 2>&1 || true
}

# Starts program $1 as the user nobody with the home $2 (made by root, writable by nobody only
# when $3 is "writable") and any further VAR=value settings, on this display; sets other_pid to
# the program's own process id. Needs root.
start_as_other_user() {
    local program=$1 home=$2 access=$3
    shift 3
    mkdir -p "$home"
    if [ "$access" = writable ]; then chmod 777 "$home"; else chmod 755 "$home"; fi
    # What nobody needs beside its home: a copy of the program it can reach whatever the folders
    # above the build allow, the display's cookie, and a place for its process id.
    local run
    run=$(mktemp -d)
    chmod 777 "$run"
    cp "$program" "$run/radixmorph"
    if [ -n "${XAUTHORITY:-}" ]; then
        cp "$XAUTHORITY" "$run/xauth"
        chmod 644 "$run/xauth"
    fi
    other_run=$run
    # A clean environment but for the display and, in a sanitized build, the sanitizers' options.
    local sanitizers=()
    local name
    for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [ -n "${!name:-}" ] && sanitizers+=("$name=${!name}")
    done
    # The shell writes its own id and then becomes the program, so the id is the program's.
    # shellcheck disable=SC2016
    runuser -u nobody -- env -i HOME="$home" DISPLAY="$DISPLAY" XAUTHORITY="$run/xauth" \
        PATH=/usr/bin:/bin "${sanitizers[@]}" "$@" \
        sh -c 'echo $$ >"$1"; exec "$2"' sh "$run/pid" "$run/radixmorph" &
    other_session=$!
    wait_until 100 test -s "$run/pid" || fail "the other user's copy did not start"
    other_pid=$(cat "$run/pid")
}

# Ends the other user's copy started above, by its id, and removes what was made for it. runuser
# itself is never signalled (it passes a termination on to this script's whole process group);
# it ends by itself once the copy has ended.
stop_other_user() {
    kill "$other_pid" 2>/dev/null || true
    wait "$other_session" 2>/dev/null || true
    other_pid=
    rm -rf "$other_run"
}

can_start_other_user() {
    [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null && id nobody >/dev/null 2>&1
}
