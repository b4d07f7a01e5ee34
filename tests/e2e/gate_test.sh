#!/bin/bash
# The built program's two fields against what GTK's entry would otherwise type by itself: the
# rows of the converter's fields in the typed-input table that the GUI test runs too
# (tests/cases/typed-input.txt), typed with xdotool and read back through the accessibility
# interface: keys the fields do not take (letters, spaces, non-ASCII and composed characters)
# change nothing, not even the selection.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
need_accessibility "$@"
program=$1
table="$(dirname "$0")/../cases/typed-input.txt"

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

# Puts field $1 into the value $2 with the selection $3-$4, as the GUI test's Start does.
start_field() {
    a11y focus "$1"
    if [ "$1" = 0 ]; then
        xdotool key --delay 30 Home Delete Delete Delete Delete Delete Delete Delete Delete
    else
        xdotool key --delay 30 ctrl+a BackSpace
    fi
    [ -n "$2" ] && xdotool type --delay 30 -- "$2"
    a11y select "$1" "$3" "$4"
}

rows=0
# The table on a descriptor of its own, so that nothing run for a row reads its lines.
while IFS= read -r line <&3; do
    case "$line" in '' | '#'*) continue ;; esac
    # The columns, split at " | ", and the input's steps at " ; ".
    mapfile -t column < <(awk -v line="$line" 'BEGIN { n = split(line, c, / \| /); for (i = 1; i <= n; i++) print c[i] }')
    case "${column[1]}" in
    hex) field=0 ;;
    decimal) field=1 ;;
    *) continue ;; # the fields of the GUI test's own window
    esac
    echo "row: ${column[0]}"
    start_field "$field" "${column[2]}" "${column[3]}" "${column[4]}"
    expect_field "$field" "$(a11y field "$field" | cut -d'|' -f1)|${column[4]}|${column[3]}-${column[4]}"
    mapfile -t steps < <(awk -v input="${column[5]}" 'BEGIN { n = split(input, s, / ; /); for (i = 1; i <= n; i++) print s[i] }')
    for step in "${steps[@]}"; do
        case "$step" in
        "type "*) xdotool type --delay 30 -- "${step#type }" ;;
        "key "*)
            read -ra keys <<<"${step#key }"
            xdotool key --delay 30 "${keys[@]}"
            ;;
        *) fail "a step that is neither typed nor a key: $step" ;;
        esac
    done
    expect_field "$field" "${column[6]}|${column[8]}|${column[7]}-${column[8]}"
    rows=$((rows + 1))
done 3<"$table"
[ "$rows" -gt 0 ] || fail "no row of the table is for the converter's fields"

# Tabbing into the decimal field selects its whole text; a letter typed then keeps it.
a11y focus 1
xdotool key --delay 30 ctrl+a BackSpace
xdotool type --delay 30 1234567890
xdotool key --delay 30 shift+Tab Tab x
expect_field 1 "1234567890|10|0-10"
expect_forms "hex=49  96  02  D2|dec=1234567890|boxes=01001001100101100000001011010010|labels=01001001 10010110 00000010 11010010"
echo "the fields keep to their own rules with real keys ($rows rows of the table): ok"
