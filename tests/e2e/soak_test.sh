#!/bin/bash
# Thousands of random user actions as real X events against the built program; every form must
# agree after each one, and resident memory must stay flat.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
need_accessibility "$@"
program=$1
actions=${2:-5000}
seed=${3:-20261215}
memory_limit_kib=${4:-2048}

use_scratch_home
start_converter "$program"
running=$converter_pid
dialog=$converter_window
/usr/bin/python3 "$(dirname "$0")/soak.py" "$running" "$actions" "$seed" "$memory_limit_kib"
kill -0 "$running" || fail "the program ended during the soak"
close_window "$dialog"
wait_for_exit "$running"
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status after the soak"
echo "soak: ok"
