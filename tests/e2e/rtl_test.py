# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""The number reads most significant first, left to right, in a right-to-left desktop: under
Hebrew and Arabic locales (made here, in a scratch folder) the dialog's own layout is mirrored,
but the hexadecimal field, focused or not and with a right-to-left keyboard layout too, the
decimal field, the 32 boxes and the byte labels are laid out as in a left-to-right one. Read
through the accessibility interface: where each character, box and label is on the screen.

  rtl_test.py PROGRAM
"""
import os
import sys

import harness as h

program = sys.argv[1]
h.start_session()
LOCALES = ("he_IL", "ar_EG")
locales = h.make_locales(*LOCALES)


def extents(acc):
    box = acc.queryComponent().getExtents(h.atspi().DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def character_x(acc, offset):
    box = acc.queryText().getCharacterExtents(offset, h.atspi().DESKTOP_COORDS)
    return box[0]


def text_is_left_to_right(index, what):
    """The field's characters stand left to right in the order of its text."""
    def look():
        acc = h.field(index)
        text = h.text_of(acc)
        xs = [character_x(acc, i) for i, c in enumerate(text) if c != " "]
        return xs == sorted(xs) and len(set(xs)) == len(xs)
    h.wait_for(look, lambda: f"{what}: the text {h.text_of(h.field(index))!r} left to right; its "
                             f"characters stand at "
                             f"{[character_x(h.field(index), i) for i in range(len(h.text_of(h.field(index))))]}")


def caret_moves_visually(index, what):
    """Right puts the caret on the next character to the right; Left back."""
    acc = h.field(index)
    h.focus_field(index)
    h.key("Home")
    h.wait_for(lambda: h.field(index).queryText().caretOffset == 0, f"{what}: the caret at 0")
    h.key("Right")
    h.wait_for(lambda: h.field(index).queryText().caretOffset == 1, f"{what}: the caret at 1")
    if not character_x(acc, 1) > character_x(acc, 0):
        h.fail(f"{what}: Right moved the caret to a character left of the one before")


def stands_right(index, what):
    """A short text of the field stands in its right half, as a right-aligned text does."""
    def look():
        acc = h.field(index)
        x, _, width, _ = extents(acc)
        return all(character_x(acc, i) > x + width / 2 for i in range(len(h.text_of(acc))))
    h.wait_for(look, lambda: f"{what}: the text {h.text_of(h.field(index))!r} in the right half "
                             f"of its field at {extents(h.field(index))}")


def boxes_and_labels(what):
    pyatspi = h.atspi()
    window = h.find_window()
    boxes = {int(acc.name): extents(acc) for acc in h.widgets(window)
             if acc.getRole() == pyatspi.ROLE_CHECK_BOX}
    states = {int(acc.name): acc.getState().contains(pyatspi.STATE_CHECKED)
              for acc in h.widgets(window) if acc.getRole() == pyatspi.ROLE_CHECK_BOX}
    labels = [(acc.name, extents(acc)) for acc in h.widgets(window) if h.is_byte_label(acc)]
    if sorted(boxes) != list(range(32)) or len(labels) != 4:
        h.fail(f"{what}: found boxes {sorted(boxes)} and labels {labels}")
    for left, right in ((31, 24), (23, 16), (15, 8), (7, 0)):
        if not boxes[left][0] < boxes[right][0]:
            h.fail(f"{what}: box {left} stands right of box {right}")
    if not boxes[31][1] < boxes[7][1]:
        h.fail(f"{what}: the row of bit 31 is not above the row of bit 7")
    for byte in range(4):
        row = sorted(range(byte * 8, byte * 8 + 8), key=lambda bit: boxes[bit][0])
        if row != list(range(byte * 8 + 7, byte * 8 - 1, -1)):
            h.fail(f"{what}: the boxes of byte {byte} stand in the order {row}")
        top = boxes[byte * 8][1]
        (name, label), = [(n, e) for n, e in labels if abs(e[1] + e[3] / 2 - top - boxes[byte * 8][3] / 2) < e[3]]
        if not label[0] > boxes[byte * 8][0]:
            h.fail(f"{what}: the label of byte {byte} stands left of its boxes")
        shown = "".join("1" if states[bit] else "0" for bit in row)
        if name != shown:
            h.fail(f"{what}: the label of byte {byte} reads {name}, its boxes {shown}")


def buttons_from_left():
    pyatspi = h.atspi()
    buttons = [acc for acc in h.widgets(h.find_window())
               if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    return [b.name for b in sorted(buttons, key=lambda b: extents(b)[0])]


# A right-to-left locale whose language has no catalogue here speaks English, GTK too, and the
# dialog is laid out as English is, not mirrored under English texts.
env = dict(os.environ, LANG="he_IL.UTF-8", LANGUAGE="fa", LOCPATH=locales)
process, dialog = h.start_converter(program, env=env)
h.wait_for(lambda: buttons_from_left() == ["Exit", "Help", "About"],
           lambda: f"an English dialog in he_IL laid out left to right; its buttons from the "
                   f"left are {buttons_from_left()}")
h.close_and_expect_status(process, dialog, 0, "English in he_IL")

for name in LOCALES:
    what = name
    env = dict(os.environ, LANG=f"{name}.UTF-8", LOCPATH=locales)
    env.pop("LANGUAGE", None)
    process, dialog = h.start_converter(program, env=env)
    pyatspi = h.atspi()
    # The dialog is mirrored, as GTK lays out the language: Exit, the first button, at the right.
    buttons = [acc for acc in h.widgets(h.find_window()) if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if len(buttons) != 3 or not extents(buttons[0])[0] > extents(buttons[2])[0]:
        h.fail(f"{what}: the dialog is not laid out right to left: its buttons "
               f"{[(b.name, extents(b)) for b in buttons]}")

    h.focus_field(0)
    h.key("Home")
    h.type_text("12345678")
    h.expect_field(0, "12  34  56  78|14|14-14")
    text_is_left_to_right(0, f"{what}, the focused hexadecimal field")
    h.key("Tab")
    h.wait_for(lambda: h.field(1).getState().contains(pyatspi.STATE_FOCUSED), "the decimal field focused")
    text_is_left_to_right(0, f"{what}, the hexadecimal field without the focus")
    boxes_and_labels(what)
    caret_moves_visually(0, f"{what}, the hexadecimal field")

    # The decimal text stays where it is when the focus leaves it.
    h.focus_field(1)
    h.wait_for(lambda: h.field(1).getState().contains(pyatspi.STATE_FOCUSED), "the decimal field focused")
    focused_at = character_x(h.field(1), 0)
    h.key("Tab")
    h.wait_for(lambda: not h.field(1).getState().contains(pyatspi.STATE_FOCUSED),
               "the focus away from the decimal field")
    h.wait_for(lambda: character_x(h.field(1), 0) == focused_at,
               lambda: f"{what}: the decimal text at x={focused_at} as while focused; it is at "
                       f"{character_x(h.field(1), 0)}")

    h.close_and_expect_status(process, dialog, 0, what)

    # With a right-to-left keyboard layout, the focused fields keep reading left to right, and
    # the decimal text keeps its alignment. (GDK takes the keyboard's direction from its active
    # group when it first needs it, and again only when the group changes: the program starts
    # with the layout in place, as on a Hebrew user's desktop.)
    h.set_keyboard_layout("il")
    process, dialog = h.start_converter(program, env=env)
    h.focus_field(0)
    h.key("Home")
    h.type_text("12345678")
    h.expect_field(0, "12  34  56  78|14|14-14")
    text_is_left_to_right(0, f"{what}, the focused hexadecimal field with a Hebrew keyboard")
    caret_moves_visually(0, f"{what}, the hexadecimal field with a Hebrew keyboard")
    h.key("Home")
    h.type_text("0000")
    h.expect_field(0, "00  00  12  34|8|8-8")
    h.expect_field(1, "4660|0|0-0")
    stands_right(1, f"{what}, the decimal field without the focus")
    h.focus_field(1)
    h.wait_for(lambda: h.field(1).getState().contains(pyatspi.STATE_FOCUSED), "the decimal field focused")
    stands_right(1, f"{what}, the focused decimal field with a Hebrew keyboard")
    text_is_left_to_right(1, f"{what}, the focused decimal field with a Hebrew keyboard")
    caret_moves_visually(1, f"{what}, the decimal field with a Hebrew keyboard")
    h.set_keyboard_layout("us")
    h.close_and_expect_status(process, dialog, 0, what)
    print(f"{what}: left to right")
print("right to left: ok")
