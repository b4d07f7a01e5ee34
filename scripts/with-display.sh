#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Runs a command on a fresh virtual X display with a window manager, for tests that need real
# focus, activation and a close box, in scratch folders of its own.
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
    # What runs here gets a home, runtime, configuration, cache and data folder of its own, and a
    # session bus that ends with it: the window manager, dconf, the accessibility bus and the
    # programs under test write there, not into the caller's home, and nothing outlives the run.
    scratch=$(mktemp -d /tmp/radixmorph-display.XXXXXX)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -m 700 "$scratch/home" "$scratch/runtime"
    status=0
    HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/home/.config \
        XDG_CACHE_HOME=$scratch/home/.cache XDG_DATA_HOME=$scratch/home/.local/share \
        dbus-run-session -- xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp" \
        "$0" --inside "$@" || status=$?
    exit "$status"
fi
shift

wm_log=$(mktemp /tmp/radixmorph-wm.XXXXXX)
supervisor=
# The window manager is the tests' desktop, not what they test: should it end while they run
# (seen once in many loaded runs, with nothing in its log), every later test would find no
# focus or activation at all. So it is started again, and the log says so.
supervise_window_manager() {
    local wm='' restarts=0
    trap 'if [ -n "$wm" ]; then kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; fi; exit 0' TERM
    while :; do
        openbox --sm-disable >>"$wm_log" 2>&1 &
        wm=$!
        local status=0
        wait "$wm" || status=$?
        wm=
        restarts=$((restarts + 1))
        echo "with-display: the window manager ended with status $status; starting it again" >&2
        tail -n 20 "$wm_log" >&2
        if [ "$restarts" -ge 5 ]; then
            echo "with-display: the window manager keeps ending; giving up on it" >&2
            return 1
        fi
    done
}
supervise_window_manager &
supervisor=$!
trap 'kill "$supervisor" 2>/dev/null || true; wait "$supervisor" 2>/dev/null || true; rm -f "$wm_log"' EXIT

# The manager announces itself on the root window once it manages the screen.
for _ in $(seq 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "with-display: the window manager did not start within a minute; its log:" >&2
    cat "$wm_log" >&2
    exit 1
fi
"$@"
