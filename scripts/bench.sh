#!/bin/bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
# Measures Radixmorph against floors that do the same visible work, alternating in one run:
#   - start-up to a visible dialog, and memory after start (resident, and the program's own
#     private part), against a minimal wx dialog and against a dialog of the same controls
#     without the program (RUNS runs each, medians);
#   - the instructions each executes from its start to its idle window (callgrind: the same
#     count however busy the machine is);
#   - one real key through the X server until the window is quiet again, every transition over,
#     for keys that check one box and keys that change many, and for a click that unchecks a
#     box, against the same controls changed by plain wx calls; the first key of a fresh process on its own; the key's handler alone;
#   - a paste of 1,000 and 10,000 characters through the real control and GTK's clipboard;
#   - how the mask engine's work grows with the mask, window-free, at 10 to 10,000 elements.
#   ./scripts/bench.sh [RUNS]      (RUNS start-ups of each program, 11 by default)
set -euo pipefail
# Both sides type through GTK's own simple input method: where IBus is installed GTK would choose
# it, and without its daemon each key would wait on it.
export GTK_IM_MODULE=gtk-im-context-simple
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
# shellcheck source=packages.sh
source "$here/packages.sh"

if [ "${1:-}" != "--inside" ] && [ "${1:-}" != "--instructions" ]; then
    "$here/install-packages.sh" "${TEST_PACKAGES[@]}" libx11-dev valgrind
    build="$top/build"
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    # The catalogues too: without them the German start-up would be counted untranslated.
    cmake --build "$build" --target radixmorph translations mapwait keystroke_bench \
        maskgrowth_bench -j"$(nproc)" >/dev/null
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # The floor: the fewest lines that show a wx dialog, built the way the program is.
    cat >"$work/floor.cpp" <<'CPP'
#include <wx/wx.h>
struct Floor : wxApp {
    bool OnInit() override { wxDialog d(nullptr, wxID_ANY, "Floor"); d.ShowModal(); return false; }
};
wxIMPLEMENT_APP(Floor);
CPP
    # A second reference: the same kinds and numbers of controls as the converter, with none of
    # its code, to tell what the toolkit's widgets cost from what the program adds.
    cat >"$work/controls.cpp" <<'CPP'
#include <wx/wx.h>
struct Controls : wxApp {
    bool OnInit() override {
        wxDialog d(nullptr, wxID_ANY, "Controls");
        auto* s = new wxBoxSizer(wxVERTICAL);
        new wxStaticBox(&d, wxID_ANY, "");
        for (const char* caption : {"Hexadecimal Number:", "Decimal Number:", "Binary Number:"})
            s->Add(new wxStaticText(&d, wxID_ANY, caption));
        s->Add(new wxTextCtrl(&d, wxID_ANY, "00  00  00  00"));
        s->Add(new wxTextCtrl(&d, wxID_ANY, ""));
        for (int r = 0; r < 4; ++r) {
            auto* row = new wxBoxSizer(wxHORIZONTAL);
            s->Add(row);
            for (int i = 0; i < 8; ++i) row->Add(new wxCheckBox(&d, wxID_ANY, "00"));
            row->Add(new wxStaticText(&d, wxID_ANY, "00000000"));
        }
        for (const char* label : {"Exit", "Help", "About"}) s->Add(new wxButton(&d, wxID_ANY, label));
        d.SetSizerAndFit(s);
        d.ShowModal();
        return false;
    }
};
wxIMPLEMENT_APP(Controls);
CPP
    for program in floor controls; do
        # shellcheck disable=SC2046
        g++ -O2 -g -std=c++17 -o "$work/$program" "$work/$program.cpp" \
            $(wx-config --cxxflags --libs core,base)
    done
    # No window manager: a top-level window is then mapped straight onto the root, where the
    # watcher sees it.
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --inside "$build" "$work" \
        "${1:-11}"
    # Counted as a user starts the program: on a desktop with a window manager and a session
    # bus. On a bare X server every program here took some 150 M instructions more, and the
    # converter, mapped by no window manager, laid itself out once more (6 M).
    "$here/with-display.sh" "$0" --instructions "$build" "$work"
    # A window manager here: the keys go to the window that has the keyboard focus.
    HOME="$work/home" "$here/with-display.sh" "$build/bench/keystroke_bench"
    # The first key of a fresh process, alternating between the two, 7 processes each.
    : >"$work/first.txt"
    for _ in $(seq 7); do
        for into in converter floor; do
            HOME="$work/home" "$here/with-display.sh" "$build/bench/keystroke_bench" first \
                "$into" >>"$work/first.txt"
        done
    done
    first_median() { grep "^$1:" "$work/first.txt" | awk -v f="$2" '{print $f}' | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    echo "the first key of a fresh process, median of 7 processes each:"
    echo "  to the quiet window: radixmorph $(first_median radixmorph 2) ms wall," \
        "$(first_median radixmorph 5) ms CPU; floor $(first_median floor 2) ms wall," \
        "$(first_median floor 5) ms CPU"
    echo "the mask engine's work by mask length (median of 15 runs each, window-free):"
    "$build/bench/maskgrowth_bench"
    exit 0
fi
build=$2
work=$3
runs=${4:-}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# A blinking caret draws a frame now and then for as long as the window is idle: no program's
# work, and it would make "idle" a moment that never comes. (with-display.sh gives the
# instruction counts a configuration folder of their own.)
no_blinking() {
    mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
    printf '[Settings]\ngtk-cursor-blink=false\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
}
if [ "$1" = "--instructions" ]; then
    no_blinking
    # Instructions from the start until the window is idle (the process has used no CPU for two
    # seconds), counted by callgrind and read at that moment.
    instructions() {
        local title=$1 out
        shift
        out=$(mktemp "$work/callgrind.XXXXXX")
        valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >"$out.log" 2>&1 &
        local pid=$!
        until xdotool search --name "^$title\$" >/dev/null 2>&1; do
            if ! kill -0 "$pid" 2>/dev/null; then
                echo "bench: $1 ended before its window came; its log:" >&2
                cat "$out.log" >&2
                return 1
            fi
            sleep 0.2
        done
        local used='' previous=-1
        while used=$(awk '{ print $14 + $15 }' "/proc/$pid/stat") && [ "$used" != "$previous" ]; do
            previous=$used
            sleep 2
        done
        callgrind_control --dump "$pid" >/dev/null 2>&1
        while ! grep -qs '^summary:' "$out".[0-9]*; do sleep 0.2; done
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        grep -h '^summary:' "$out".[0-9]* | head -1 | cut -d' ' -f2
        rm -f "$out" "$out".*
    }
    # The first start on a fresh X server also pays for GDK's probe of the GL visuals, which the
    # server then keeps; the probe is made here, uncounted, so that no program is charged with it.
    instructions Floor "$work/floor" >/dev/null
    millions() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }
    echo "instructions from the start to the idle window (callgrind):"
    # In German the program loads its catalogue and the toolkit's; the floors have none to load.
    for language in C de; do
        floor_instructions=$(LC_ALL=C.UTF-8 LANGUAGE=$language instructions Floor "$work/floor")
        controls_instructions=$(LC_ALL=C.UTF-8 LANGUAGE=$language instructions Controls \
            "$work/controls")
        radixmorph_instructions=$(LC_ALL=C.UTF-8 LANGUAGE=$language instructions Radixmorph \
            "$build/src/app/radixmorph")
        echo "  LANGUAGE=$language: radixmorph $(millions "$radixmorph_instructions"); minimal dialog" \
            "$(millions "$floor_instructions"), ratio" \
            "$(ratio "$radixmorph_instructions" "$floor_instructions");" \
            "the same controls $(millions "$controls_instructions"), ratio" \
            "$(ratio "$radixmorph_instructions" "$controls_instructions")"
    done
    # Memory as the desktop sees it, the GL probe made: resident and private KiB once the window
    # is idle, the median of three starts each.
    resident() {
        local title=$1
        shift
        "$@" >/dev/null 2>&1 &
        local pid=$!
        until xdotool search --name "^$title\$" >/dev/null 2>&1; do sleep 0.2; done
        local used='' previous=-1
        while used=$(awk '{ print $14 + $15 }' "/proc/$pid/stat") && [ "$used" != "$previous" ]; do
            previous=$used
            sleep 1
        done
        awk '/^Rss:/ { rss = $2 } /^Private_(Clean|Dirty):/ { private += $2 }
             END { print rss, private }' "/proc/$pid/smaps_rollup"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    }
    median_of() { sort -n | awk '{ v[NR] = $0 } END { print v[int((NR + 1) / 2)] }'; }
    echo "memory once the window is idle, resident KiB (private), median of 3 starts:"
    for program in Floor:"$work/floor" Controls:"$work/controls" \
        Radixmorph:"$build/src/app/radixmorph"; do
        title=${program%%:*}
        runs_of=$(for _ in 1 2 3; do LC_ALL=C.UTF-8 resident "$title" "${program#*:}"; done)
        echo "  $title: $(echo "$runs_of" | median_of | awk '{ print $1 " (" $2 ")" }')"
    done
    exit 0
fi
export HOME="$work/home"
mkdir -p "$HOME"
export XDG_CONFIG_HOME="$work/config"
no_blinking

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One warm-up of each, so that neither pays for cold caches.
measure() { "$build/bench/mapwait" "$@"; }
measure Floor "$work/floor" >/dev/null
measure Controls "$work/controls" >/dev/null
measure Radixmorph "$build/src/app/radixmorph" >/dev/null
: >"$work/floor.txt"
: >"$work/controls.txt"
: >"$work/radixmorph.txt"
for _ in $(seq "$runs"); do
    measure Floor "$work/floor" >>"$work/floor.txt"
    measure Radixmorph "$build/src/app/radixmorph" >>"$work/radixmorph.txt"
    measure Controls "$work/controls" >>"$work/controls.txt"
done
column_median() { cut -d' ' -f"$2" "$work/$1.txt" | median; }
floor_ms=$(column_median floor 1)
controls_ms=$(column_median controls 1)
radixmorph_ms=$(column_median radixmorph 1)
floor_kib=$(column_median floor 2)
controls_kib=$(column_median controls 2)
radixmorph_kib=$(column_median radixmorph 2)
floor_private=$(column_median floor 3)
controls_private=$(column_median controls 3)
radixmorph_private=$(column_median radixmorph 3)
echo "start-up to a visible dialog, median of $runs runs each:"
echo "  radixmorph $radixmorph_ms ms; minimal dialog $floor_ms ms, ratio $(ratio "$radixmorph_ms" "$floor_ms");" \
    "the same controls without the program $controls_ms ms, ratio $(ratio "$radixmorph_ms" "$controls_ms")"
echo "memory after start, resident (of which the program's own private pages):"
echo "  radixmorph $radixmorph_kib KiB ($radixmorph_private); minimal dialog $floor_kib KiB" \
    "($floor_private), ratio $(ratio "$radixmorph_kib" "$floor_kib"); the same controls" \
    "$controls_kib KiB ($controls_private), ratio $(ratio "$radixmorph_kib" "$controls_kib")"
