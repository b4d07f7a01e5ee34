# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""The built program's two fields against what GTK's entry would otherwise type by itself: the
rows of the converter's fields in the typed-input table that the GUI test runs too
(tests/cases/typed-input.txt), typed with real keys and read back through the accessibility
interface: keys the fields do not take (letters, spaces, non-ASCII and composed characters)
change nothing, not even the selection.

  gate_test.py PROGRAM
"""
import sys

import harness as h

h.start_session()
# Every keysym the rows type that the keyboard map may lack, bound before the first row: bound on
# the fly, a keysym's first key can reach the program before the new map does, and be lost.
needed = []
for row in h.read_cases("typed-input.txt"):
    for step in row[5].split(" ; "):
        kind, _, what = step.partition(" ")
        names = ([n.split("+")[-1] for n in what.split() if n.split("+")[-1].startswith("dead_")]
                 if kind == "key" else [h.keysym_name_of(c) for c in what if ord(c) >= 0x80])
        needed += [n for n in names if n not in needed]
h.bind_keysyms(needed)
process, dialog = h.start_converter(sys.argv[1])

FIELDS = {"hex": 0, "decimal": 1}


def shown_form(index, value):
    """What the field shows once the value has been typed into it from empty."""
    if index == 1:
        return value
    plain = value.ljust(8, "0")
    return "  ".join(plain[at:at + 2] for at in range(0, 8, 2))


def start_field(index, value, start, end):
    """The field with that value and selection, as the GUI test's Start makes it. Each step is
    waited for: keys go through the X server and the selection through the accessibility bus,
    and a busy program would otherwise see the selection before the last typed digits, which
    then replace it."""
    h.focus_field(index)
    if index == 0:
        h.key("Home", *["Delete"] * 8)
        h.expect_field(0, "00  00  00  00|0|0-0")
    else:
        # The digits-only field drops Ctrl+A and Backspace; Delete over the whole text empties it.
        h.select(1, 0, len(h.text_of(h.field(1))))
        h.key("Delete")
        h.expect_field(1, "|0|0-0")
    h.type_text(value)
    shown = shown_form(index, value)
    h.wait_for(lambda: h.text_of(h.field(index)) == shown,
               lambda: f"field {index} to show {shown!r}, shows {h.text_of(h.field(index))!r}")
    h.select(index, start, end)
    return shown


rows = 0
for name, field_name, value, start, end, steps, text, after_start, after_end, _bells in \
        h.read_cases("typed-input.txt"):
    if field_name not in FIELDS:
        continue  # a field of the GUI test's own window
    print(f"row: {name}")
    index = FIELDS[field_name]
    shown = start_field(index, value, int(start), int(end))
    h.expect_field(index, f"{shown}|{end}|{start}-{end}")
    for step in steps.split(" ; "):
        kind, _, what = step.partition(" ")
        if kind == "type":
            h.type_text(what)
        elif kind == "key":
            h.key(*what.split(" "))
        else:
            h.fail(f"a step that is neither typed nor a key: {step}")
    h.expect_field(index, f"{text}|{after_end}|{after_start}-{after_end}")
    rows += 1
if not rows:
    h.fail("no row of the table is for the converter's fields")

# Tabbing into the decimal field selects its whole text; a letter typed then keeps it.
h.focus_field(1)
h.key("ctrl+a", "BackSpace")
h.type_text("1234567890")
h.key("shift+Tab", "Tab", "x")
h.expect_field(1, "1234567890|10|0-10")
h.expect_forms("hex=49  96  02  D2|dec=1234567890|boxes=01001001100101100000001011010010|"
               "labels=01001001 10010110 00000010 11010010")
print(f"the fields keep to their own rules with real keys ({rows} rows of the table): ok")
