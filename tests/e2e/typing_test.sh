#!/bin/bash
# The built program driven with real X input: a value typed into the hexadecimal field shows in
# every other form, and clicks on bit boxes and digits typed into the decimal field follow.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
need_accessibility "$@"
program=$1

use_scratch_home
start_converter "$program"

zeros=00000000000000000000000000000000
expect_forms "hex=00  00  00  00|dec=|boxes=$zeros|labels=00000000 00000000 00000000 00000000"

# A click into the empty field lands on the first digit wherever it was.
xdotool key Tab
click_widget text ""
xdotool type --delay 40 deadbeef
expect_forms "hex=DE  AD  BE  EF|dec=3735928559|boxes=11011110101011011011111011101111|labels=11011110 10101101 10111110 11101111"

xdotool key Home Delete
expect_forms "hex=EA  DB  EE  F0|dec=3940282096|boxes=11101010110110111110111011110000|labels=11101010 11011011 11101110 11110000"

click_widget "check box" "31"
expect_forms "hex=6A  DB  EE  F0|dec=1792798448|boxes=01101010110110111110111011110000|labels=01101010 11011011 11101110 11110000"

# Back from the box to the decimal field, whose text the keyboard focus selects.
xdotool key shift+Tab
xdotool type --delay 40 4294967296
expect_forms "hex=FF  FF  FF  FF|dec=4294967295|boxes=11111111111111111111111111111111|labels=11111111 11111111 11111111 11111111"
echo "typing through real X input: ok"
