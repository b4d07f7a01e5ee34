#!/bin/bash
# The dialog's commands with real X input: Help and About open over the converter and close
# again, Exit, Ctrl+Q and the close box end the program with status 0, F1 opens the Help box,
# Escape closes nothing.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
need_accessibility "$@"
program=$1

use_scratch_home
start_converter "$program"
running=$converter_pid

# Escape, then a digit: once the digit shows, the Escape before it has been handled too.
xdotool key Escape
xdotool type 1
expect_forms "hex=10  00  00  00|dec=268435456|boxes=00010000000000000000000000000000|labels=00010000 00000000 00000000 00000000"
kill -0 "$running" || fail "Escape ended the program"
before=$(read_forms)

click_widget "push button" Help
wait_for_windows Help >/dev/null
click_widget "push button" OK alert
wait_for_windows Help 0 >/dev/null
[ "$(read_forms)" = "$before" ] || fail "Help changed the number"

click_widget "push button" About
wait_for_windows About >/dev/null
# Escape, then Tab: once the keyboard focus has moved, the Escape has been handled.
focus=$(a11y focused About)
xdotool key Escape Tab
wait_until 50 focus_moved_from About "$focus" || fail "Tab did not move the focus in the About box"
[ -n "$(windows_titled About)" ] || fail "Escape closed the About box"
click_widget "push button" OK About
wait_for_windows About 0 >/dev/null

# The close box of a second About box ends only that box.
click_widget "push button" About
about=$(wait_for_windows About)
close_window "$about"
wait_for_windows About 0 >/dev/null
kill -0 "$running" || fail "closing the About box ended the program"
[ "$(read_forms)" = "$before" ] || fail "the About box changed the number"

click_widget "push button" Exit
wait_for_exit "$running"
[ "$exit_status" -eq 0 ] || fail "Exit ended the program with status $exit_status"

# The desktop's keys: F1 opens the Help box, Ctrl+Q ends the program as Exit does.
start_converter "$program"
running=$converter_pid
xdotool key F1
help=$(wait_for_windows Help)
close_window "$help"
wait_for_windows Help 0 >/dev/null
xdotool key ctrl+q
wait_for_exit "$running"
[ "$exit_status" -eq 0 ] || fail "Ctrl+Q ended the program with status $exit_status"

"$program" &
running=$!
dialog=$(wait_for_windows Radixmorph)
close_window "$dialog"
wait_for_exit "$running"
[ "$exit_status" -eq 0 ] || fail "the close box ended the program with status $exit_status"
echo "commands through real X input: ok"
