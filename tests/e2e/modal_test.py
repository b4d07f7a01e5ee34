# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""Modal for every input route: while the Help box, the About box or the toolkit's error box is
open, a screen reader's press on any of the converter's buttons or bit boxes (or, under the
error box, on the About box's) changes nothing and opens nothing, and each box's own buttons
still work through the same interface.

  modal_test.py PROGRAM
"""
import sys

import harness as h

program = sys.argv[1]
h.start_session()
process, dialog = h.start_converter(program)
h.focus_field(1)
h.type_text("5")
EXPECTED = ("hex=00  00  00  05|dec=5|boxes=00000000000000000000000000000101|"
            "labels=00000000 00000000 00000000 00000101")
h.expect_forms(EXPECTED)
CONVERTER = [("push button", name) for name in ("Help", "About", "Exit")] + \
    [("check box", name) for name in ("31", "02", "00")]


def presses_refused(under, targets, where="Radixmorph"):
    titles = sorted(title for _, title, _ in h.windows())
    for role, name in targets:
        h.press(h.widget(role, name, where))
        if process.poll() is not None:
            h.fail(f"a press on {name!r} under {under} ended the program")
        if h.forms() != EXPECTED:
            h.fail(f"a press on {name!r} under {under} changed the number: {h.forms()}")
        now = sorted(title for _, title, _ in h.windows())
        if now != titles:
            h.fail(f"a press on {name!r} under {under} changed the windows: {titles} -> {now}")
    print(f"refused under {under}: {', '.join(name for _, name in targets)}")


h.click_widget("push button", "Help")
h.wait_for_windows("Help")
presses_refused("the Help box", CONVERTER)
h.press(h.widget("push button", "OK", "alert"))
h.wait_for_windows("Help", 0)

h.click_widget("push button", "About")
h.wait_for_windows("About")
presses_refused("the About box", CONVERTER)
# Return on the link, which has the focus, follows it: with no browser here the toolkit says so
# in its error box, over the About box.
h.key("Return")
h.wait_for_windows("Radixmorph Error")
presses_refused("the toolkit's error box", CONVERTER)
presses_refused("the toolkit's error box", [("push button", "OK")], "About")
h.press(h.widget("push button", "OK", "Radixmorph Error"))
h.wait_for_windows("Radixmorph Error", 0)
h.press(h.widget("push button", "OK", "About"))
h.wait_for_windows("About", 0)

# With no box open, the same presses act again.
h.press(h.widget("check box", "00"))
h.expect_forms("hex=00  00  00  04|dec=4|boxes=00000000000000000000000000000100|"
               "labels=00000000 00000000 00000000 00000100")
h.press(h.widget("push button", "Exit"))
if h.wait_for_exit(process) != 0:
    h.fail(f"Exit ended the program with status {process.returncode}")
print("modal for the accessibility interface: ok")
