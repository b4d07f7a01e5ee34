#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# The catalogues against the template the build made from the sources: every text translated
# (none missing, none fuzzy, none left over from an older source), each well-formed (msgfmt's
# format and header checks, which compare every translation's printf directives with its
# source's), the desktop entry's Keywords still a list of terms each ended by a semicolon, and the
# converter's buttons given one mnemonic each, no two alike.
set -euo pipefail
template=$1
po=$2

[ -s "$template" ] || { echo "FAIL: no template at $template" >&2; exit 1; }
status=0
while read -r language; do
    case "$language" in '' | '#'*) continue ;; esac
    catalogue=$po/$language.po
    statistics=$(msgfmt --check --statistics -o /dev/null "$catalogue" 2>&1) || {
        echo "FAIL: $language: $statistics" >&2
        status=1
    }
    case "$statistics" in
    *fuzzy* | *untranslated*) echo "FAIL: $language: $statistics" >&2 && status=1 ;;
    esac
    msgcmp "$catalogue" "$template" || { echo "FAIL: $language misses texts of the sources" >&2 && status=1; }
    if grep -q '^#~' "$catalogue"; then
        echo "FAIL: $language keeps texts that the sources no longer have" >&2
        status=1
    fi
    keywords=$(msgattrib --no-wrap --translated "$catalogue" |
        awk '/^msgid ".*;"$/ { getline; sub(/^msgstr "/, ""); sub(/"$/, ""); print }')
    if ! printf '%s' "$keywords" | grep -Eq '^([^; ]([^;]*[^; ])?;){2,}$'; then
        echo "FAIL: $language: the Keywords '$keywords' are not terms each ended by a semicolon" >&2
        status=1
    fi
    mnemonics=""
    for button in '&Exit' '&Help' '&About'; do
        translated=$(msgattrib --no-wrap --translated "$catalogue" |
            awk -v id="msgid \"$button\"" '$0 == id { getline; sub(/^msgstr "/, ""); sub(/"$/, ""); print }')
        marks=${translated//[^&]/}
        if [ "${#marks}" -ne 1 ]; then
            echo "FAIL: $language: '$translated' for '$button' needs exactly one mnemonic" >&2
            status=1
            continue
        fi
        letter=${translated#*&}
        mnemonics+="${letter:0:1}"$'\n'
    done
    if [ "$(printf '%s' "$mnemonics" | tr '[:upper:]' '[:lower:]' | sort | uniq -d)" != "" ]; then
        echo "FAIL: $language: two buttons share a mnemonic" >&2
        status=1
    fi
done <"$po/LINGUAS"
[ "$status" -eq 0 ] && echo "catalogues: ok"
exit "$status"
