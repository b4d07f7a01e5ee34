#!/bin/bash
# The dialog's commands with real X input: Help and About open over the converter and close
# again, Exit and the close box end the program with status 0, Escape closes nothing.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
need_accessibility "$@"
program=$1

use_scratch_home
start_converter "$program"
running=$converter_pid
dialog=$converter_window

xdotool key Escape
sleep 0.3
kill -0 "$running" || fail "Escape ended the program"

click_widget "push button" Help
help=$(wait_for_windows Help)
click_widget "push button" OK alert
wait_for_windows Help 0 >/dev/null
[ "$(read_forms | cut -d'|' -f1)" = "hex=00  00  00  00" ] || fail "Help changed the number"

click_widget "push button" About
about=$(wait_for_windows About)
xdotool key Escape
sleep 0.3
[ -n "$(windows_titled About)" ] || fail "Escape closed the About box"
click_widget "push button" OK About
wait_for_windows About 0 >/dev/null

# The close box of a second About box ends only that box.
click_widget "push button" About
about=$(wait_for_windows About)
close_window "$about"
wait_for_windows About 0 >/dev/null
kill -0 "$running" || fail "closing the About box ended the program"

click_widget "push button" Exit
wait_for_exit "$running"
[ "$exit_status" -eq 0 ] || fail "Exit ended the program with status $exit_status"

"$program" &
running=$!
dialog=$(wait_for_windows Radixmorph)
wmctrl -c Radixmorph
wait_for_exit "$running"
[ "$exit_status" -eq 0 ] || fail "the close box ended the program with status $exit_status"
echo "commands through real X input: ok"
