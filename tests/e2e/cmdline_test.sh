#!/bin/bash
# The command line of the built program: each option and a bad one, with what it prints, its
# status, and that it opens no window and takes no lock; and the same texts in another language,
# from the catalogue found beside the program.
set -euo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$1
version=$2

use_scratch_home
runtime=$HOME/runtime
mkdir -m 700 "$runtime" "$HOME/home"
out=$HOME/out
err=$HOME/err

# Runs the program with $@ in a home and runtime folder of its own, without a display: an
# option that would open a window fails there rather than hanging. Sets status.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$HOME/home" XDG_RUNTIME_DIR="$runtime" \
        timeout 60 "$program" "$@" >"$out" 2>"$err" || status=$?
}

usage='^Usage: radixmorph \[OPTION\]$'
# arguments | status | what standard output starts with | what standard error starts with
while IFS='|' read -r arguments expected first_out first_err; do
    [ -z "$arguments" ] && continue
    # shellcheck disable=SC2086
    LANG=C.UTF-8 run $arguments
    [ "$status" = "$expected" ] || fail "'$arguments' ended with $status, not $expected: $(cat "$err")"
    if [ -n "$first_out" ]; then
        head -n 1 "$out" | grep -qE "$first_out" || fail "'$arguments' printed: $(cat "$out")"
    else
        [ ! -s "$out" ] || fail "'$arguments' printed on standard output: $(cat "$out")"
    fi
    if [ -n "$first_err" ]; then
        head -n 1 "$err" | grep -qE "$first_err" || fail "'$arguments' said: $(cat "$err")"
        # One line of error, then the usage.
        sed -n 2p "$err" | grep -qE "$usage" || fail "'$arguments' gave no usage after the error"
    else
        [ ! -s "$err" ] || fail "'$arguments' printed on standard error: $(cat "$err")"
    fi
    locks=$(find "$HOME/home" "$runtime" -name 'Radixmorph-*')
    [ -z "$locks" ] || fail "'$arguments' made a lock file: $locks"
done <<TABLE
--help|0|$usage|
-h|0|$usage|
--version|0|^Radixmorph ${version//./\\.}\$|
-V|0|^Radixmorph ${version//./\\.}\$|
--version --bogus|0|^Radixmorph |
--bogus|2||^radixmorph: unknown option '--bogus'\$
-x|2||^radixmorph: unknown option '-x'\$
--bogus --help|2||^radixmorph: unknown option '--bogus'\$
stray|2||^radixmorph: unexpected argument 'stray'\$
--display=:0 --version|0|^Radixmorph |
TABLE

# Without arguments the program opens its window as ever, which needs a display.
run
if [ "$status" -eq 0 ] || ! grep -q 'DISPLAY' "$err"; then
    fail "with no arguments and no display it said: $(cat "$err")"
fi

# In another language, chosen by LANGUAGE, and by the locale alone where the C library has it
# (made here, in the scratch folder, so that the machine's locales stay as they are).
LANG=C.UTF-8 LANGUAGE=de run --help
[ "$status" = 0 ] || fail "LANGUAGE=de --help ended with $status"
head -n 1 "$out" | grep -qx 'Aufruf: radixmorph \[OPTION\]' || fail "LANGUAGE=de gave: $(cat "$out")"
LANG=C.UTF-8 LANGUAGE=fr run --bogus
[ "$status" = 2 ] || fail "LANGUAGE=fr --bogus ended with $status"
# French sets its colon and guillemets apart with no-break spaces.
nbsp=$'\u00a0'
head -n 1 "$err" | grep -qx "radixmorph${nbsp}: option inconnue «${nbsp}--bogus${nbsp}»" ||
    fail "LANGUAGE=fr gave: $(cat "$err")"
# In the plain C locale the C library ignores LANGUAGE, and so does the program.
LANG=C LANGUAGE=es run --help
head -n 1 "$out" | grep -qE "$usage" || fail "the C locale with LANGUAGE=es gave: $(cat "$out")"
if command -v localedef >/dev/null && [ -d /usr/share/i18n/locales ]; then
    export LOCPATH=$HOME/locales
    mkdir "$LOCPATH"
    localedef --no-archive -i es_ES -f UTF-8 "$LOCPATH/es_ES.UTF-8" 2>/dev/null || true
    LANG=es_ES.UTF-8 run -V --x
    grep -qx "Radixmorph $version" "$out" || fail "es_ES: $(cat "$out")"
    LANG=es_ES.UTF-8 run --x
    head -n 1 "$err" | grep -qx "radixmorph: opción desconocida «--x»" || fail "es_ES gave: $(cat "$err")"
    unset LOCPATH
fi
echo "the command line: ok"
