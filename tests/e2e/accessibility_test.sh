#!/bin/bash
# What a screen reader hears, read through the accessibility interface from the running
# programs: every control of the converter, the About box and maskdemo is announced by its own
# text, and no static text labels a control it does not caption.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
need_accessibility "$@"
program=$1
maskdemo=$2
announced() {
    /usr/bin/python3 "$(dirname "$0")/announced.py" "$1"
}

use_scratch_home
start_converter "$program"
announced converter
click_widget "push button" About
wait_for_windows About >/dev/null
announced about
click_widget "push button" OK About
wait_for_windows About 0 >/dev/null

"$maskdemo" &
wait_for_windows "Masked fields" >/dev/null
announced maskdemo
echo "announced names: ok"
