#!/bin/bash
# One instance per user: a second start is refused with its message and a failure status, the
# first keeps running, a start as another user is not refused, and a normal end is a success.
set -euo pipefail
program=$1
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

use_scratch_home

"$program" &
first=$!
dialog=$(wait_for_windows Radixmorph)

"$program" &
second=$!
error=$(wait_for_windows "Radixmorph Error")
windows_titled Radixmorph | grep -qv "$dialog" && fail "the second start showed a dialog"
text=$(xdotool search --sync --name '^Radixmorph Error$' 2>/dev/null | head -1)
[ -n "$text" ] || fail "no error box"
close_window "$error"
wait_for_exit "$second"
[ "$exit_status" -ne 0 ] || fail "the refused start ended with status 0"
kill -0 "$first" || fail "the first instance ended"

# The lock is the user's: another login name is a different lock, even with the same home.
# Starting a copy as another user needs root.
if can_start_other_user; then
    start_as_other_user "$program" "$HOME" writable
    wait_for_windows Radixmorph 2 >/dev/null
    stop_other_user
else
    echo "skipped the other user's start: needs root"
fi

close_window "$dialog"
wait_for_exit "$first"
[ "$exit_status" -eq 0 ] || fail "closing the dialog ended with status $exit_status"
echo "instance guard and exit statuses: ok"
