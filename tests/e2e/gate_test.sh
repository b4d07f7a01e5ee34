#!/bin/bash
# The built program's two fields against what GTK's entry would otherwise type by itself: keys the
# fields do not take (letters, spaces, non-ASCII and composed characters), typed with xdotool
# and read back through the accessibility interface, change nothing, not even the selection.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
need_accessibility "$@"
program=$1

use_scratch_home
codes=$(/usr/bin/python3 "$(dirname "$0")/keymap.py" bind eacute udiaeresis EuroSign dead_acute)
trap '/usr/bin/python3 "$(dirname "$0")/keymap.py" unbind $codes; end_own_processes; rm -rf "$HOME"' EXIT
start_converter "$program"

# Waits until field $1 (0 hexadecimal, 1 decimal) reads "text|caret|selection".
expect_field() {
    local got
    for _ in $(seq 50); do
        got=$(a11y field "$1")
        [ "$got" = "$2" ] && return 0
        sleep 0.1
    done
    fail "field $1: expected $2, read $got"
}

# The hexadecimal field has the focus at the start.
for other in eacute udiaeresis EuroSign "dead_acute e"; do
    # shellcheck disable=SC2086
    xdotool key --delay 30 Home Delete Delete Delete Delete Delete Delete Delete Delete \
        1 2 $other 3
    expect_field 0 "12  30  00  00|5|5-5"
done
expect_forms "hex=12  30  00  00|dec=305135616|boxes=00010010001100000000000000000000|labels=00010010 00110000 00000000 00000000"

# A key the mask refuses over a selection: bell, and the selection stays.
xdotool key --delay 30 Home 1 2 3 4 5 6 7 8 Home Right Right shift+Right G
expect_field 0 "12  34  56  78|5|4-5"

# The decimal field: letters, spaces and non-ASCII keys over a selection change nothing.
xdotool key Tab
xdotool type --delay 30 1234567890
expect_field 1 "1234567890|10|10-10"
for refused in a eacute space; do
    xdotool key --delay 30 Home shift+Right shift+Right shift+Right "$refused"
    expect_field 1 "1234567890|3|0-3"
done
# Tabbing in selects the whole text; a letter typed then keeps it.
xdotool key --delay 30 shift+Tab Tab x
expect_field 1 "1234567890|10|0-10"
expect_forms "hex=49  96  02  D2|dec=1234567890|boxes=01001001100101100000001011010010|labels=01001001 10010110 00000010 11010010"
echo "the fields keep to their own rules with real keys: ok"
