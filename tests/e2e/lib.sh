# Helpers for driving the built program from outside, on the display the tests run on.
# shellcheck shell=bash

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Ids of the top-level windows whose title is exactly $1.
windows_titled() {
    # wmctrl gives up when a window goes away while it reads the list; that is just no window.
    { wmctrl -l 2>/dev/null || true; } | awk -v title="$1" '{ id = $1; $1 = $2 = $3 = ""; sub(/^ +/, ""); if ($0 == title) print id }'
}

# The process that owns window $1, as the window manager knows it.
window_pid() {
    local pid
    for _ in $(seq 20); do
        pid=$({ wmctrl -lp 2>/dev/null || true; } | awk -v id="$1" '$1 == id {print $3}')
        [ -n "$pid" ] && { echo "$pid"; return 0; }
        sleep 0.1
    done
    fail "no process for window $1"
}

# Closes window $1 as its close box would; a window already gone is closed enough.
close_window() {
    wmctrl -i -c "$1" 2>/dev/null || true
}

# Waits until exactly $2 (default 1) windows are titled $1; prints their ids.
wait_for_windows() {
    local title=$1 count=${2:-1} ids
    for _ in $(seq 100); do
        ids=$(windows_titled "$title")
        if [ "$(printf '%s' "$ids" | grep -c .)" -eq "$count" ]; then
            printf '%s\n' "$ids"
            return 0
        fi
        sleep 0.1
    done
    fail "expected $count window(s) titled '$title', have: $(wmctrl -l)"
}

# Waits for the background job $1 to end and sets exit_status to its status. It must run in the
# shell that started the job, not in a command substitution.
wait_for_exit() {
    local pid=$1
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "process $pid did not end"
    exit_status=0
    wait "$pid" || exit_status=$?
}

# Makes the program readable through AT-SPI: a session bus of its own (the script re-runs itself
# under dbus-run-session) and the accessibility bus on it.
need_accessibility() {
    if [ -z "${RADIXMORPH_A11Y_BUS:-}" ]; then
        RADIXMORPH_A11Y_BUS=1 exec dbus-run-session -- bash "$0" "$@"
    fi
    export NO_AT_BRIDGE=0 GTK_MODULES=
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 0.5
}

# The converter as the accessibility interface shows it.
read_forms() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y.py" forms
}

# Clicks the widget of role $1 named $2 (in the window titled $3, default Radixmorph).
click_widget() {
    local at
    at=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y.py" centre "$1" "$2" "${3:-Radixmorph}")
    # shellcheck disable=SC2086
    xdotool mousemove $at click 1
}

# Gives the test a home of its own, removed at the end with whatever the test left running.
use_scratch_home() {
    HOME=$(mktemp -d)
    export HOME
    trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$HOME"' EXIT
}

# Starts the program $1 and waits for its dialog; sets converter_pid and converter_window.
start_converter() {
    "$1" &
    converter_pid=$!
    converter_window=$(wait_for_windows Radixmorph)
    xdotool windowactivate --sync "$converter_window" >/dev/null 2>&1 || true
}
