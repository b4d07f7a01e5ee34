#!/bin/bash
# One instance per user: a second start is refused with its message and a failure status, the
# first keeps running, a start as another user is not refused, and a normal end is a success.
set -euo pipefail
program=$1
source "$(dirname "$0")/lib.sh"

use_scratch_home

"$program" &
first=$!
dialog=$(wait_for_windows Radixmorph)

"$program" &
second=$!
error=$(wait_for_windows "Radixmorph Error")
[ -z "$(windows_titled Radixmorph | grep -v "$dialog")" ] || fail "the second start showed a dialog"
text=$(xdotool search --sync --name '^Radixmorph Error$' 2>/dev/null | head -1)
[ -n "$text" ] || fail "no error box"
close_window "$error"
wait_for_exit "$second"
[ "$exit_status" -ne 0 ] || fail "the refused start ended with status 0"
kill -0 "$first" || fail "the first instance ended"

# The lock is the user's: another login name is a different lock, even with the same home.
if command -v runuser >/dev/null && id nobody >/dev/null 2>&1; then
    other=$(mktemp -d)
    chmod 777 "$other"
    if [ -n "${XAUTHORITY:-}" ]; then
        cp "$XAUTHORITY" "$other/xauth"
        chmod 644 "$other/xauth"
    fi
    # A copy the other user can reach whatever the folders above the build allow.
    cp "$program" "$other/radixmorph"
    runuser -u nobody -- env HOME="$other" DISPLAY="$DISPLAY" XAUTHORITY="$other/xauth" \
        "$other/radixmorph" &
    third=$!
    wait_for_windows Radixmorph 2 >/dev/null
    pkill -u nobody -x radixmorph
    wait "$third" 2>/dev/null || true
    rm -rf "$other"
fi

close_window "$dialog"
wait_for_exit "$first"
[ "$exit_status" -eq 0 ] || fail "closing the dialog ended with status $exit_status"
echo "instance guard and exit statuses: ok"
