# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""Every way out ends the program, whatever is open over the converter: each termination signal
with the About box and the toolkit's error box stacked above it, with the Help box and a refused
press on About, with a field's context menu, with a composition in progress and during a drag;
and the X server going away. Each time the process ends with status 0, leaves no window, and a
new start runs at once.

  wayout_test.py PROGRAM
"""
import os
import signal
import subprocess
import sys
import time

from Xlib import Xatom, display

import harness as h

program = sys.argv[1]
h.start_session()
pyatspi = h.atspi()


def showing(role):
    """An accessible of that role that the program shows at the moment, anywhere in its tree
    (a popup menu is a window of its own there)."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != h.PROGRAM:
            continue
        for acc in h.widgets(app):
            if acc.getRole() == role and acc.getState().contains(pyatspi.STATE_SHOWING):
                return acc
    return None


def about_and_error_box():
    h.click_widget("push button", "About")
    h.wait_for_windows("About")
    # Return follows the link; with no browser here the toolkit reports that in its error box,
    # which it opens from an idle inside the About box's loop.
    h.key("Return")
    h.wait_for_windows("Radixmorph Error")


def help_and_refused_about():
    h.click_widget("push button", "Help")
    h.wait_for_windows("Help")
    h.press(h.widget("push button", "About"))
    # The refused press opens nothing: the Help box's own button still answers afterwards, so
    # once the Help box's button is found, the press before it has been handled.
    h.widget("push button", "OK", "alert")
    if h.windows_titled("About"):
        h.fail("an accessibility press opened the About box over the Help box")


def context_menu():
    h.click(h.centre_of(h.field(1)), 3)
    h.wait_for(lambda: showing(pyatspi.ROLE_MENU_ITEM), "the field's context menu", 30)


def composition():
    h.focus_field(1)
    # GTK's own input method composes a character from its code after Ctrl+Shift+U: "u4" stays
    # in the preedit, which the field shows in a label of its own, until Space or Return.
    h.key("ctrl+shift+u", "4")
    h.wait_for(lambda: any(acc.getRole() == pyatspi.ROLE_LABEL and acc.name == "u4"
                           for acc in h.widgets(h.find_window())), "the composition's preedit", 30)


def drag():
    h.focus_field(1)
    h.type_text("1234")
    h.expect_field(1, "1234|4|4-4")
    h.select(1, 0, 4)
    h.expect_field(1, "1234|4|0-4")
    # On the selected text, where a press begins a drag rather than a new selection.
    box = h.field(1).queryText().getCharacterExtents(1, pyatspi.DESKTOP_COORDS)
    x0, y0 = box[0] + box[2] // 2, box[1] + box[3] // 2
    h.press_pointer((x0, y0))
    step = 0

    def dragging():
        nonlocal step
        step += 1
        h.move_pointer((x0 + 5 * step, y0 + 5 * step))
        return h.x().get_selection_owner(h._atom("XdndSelection")) != 0
    h.wait_for(dragging, "a drag to begin", 30)


SITUATIONS = {
    "the About box and the toolkit's error box": about_and_error_box,
    "the Help box and a refused press on About": help_and_refused_about,
    "a context menu": context_menu,
    "a composition": composition,
    "a drag": drag,
}

for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    name = signal.Signals(number).name
    for what, bring_about in SITUATIONS.items():
        process, dialog = h.start_converter(program)
        bring_about()
        sent = time.monotonic()
        process.send_signal(number)
        status = h.wait_for_exit(process, 30)
        took = time.monotonic() - sent
        h.release_pointer()
        if status != 0:
            h.fail(f"{name} with {what}: status {status}")
        left = [title for _, title, pid in h.windows() if pid == process.pid]
        if left:
            h.fail(f"{name} with {what}: windows left: {left}")
        # A new start runs at once: the lock went with the process.
        again, again_dialog = h.start_converter(program)
        if h.windows_titled("Radixmorph Error"):
            h.fail(f"after {name} with {what}: the next start was refused")
        h.close_and_expect_status(again, again_dialog, 0, f"the start after {name}")
        print(f"{name} with {what}: ended with 0 after {took * 1000:.0f} ms")


# The X server going away: a display of its own, which the test ends under the program.
def converter_shown(server_display, pid):
    """Whether a top-level window of the process is mapped on that display."""
    root = server_display.screen().root
    for child in root.query_tree().children:
        try:
            owner = child.get_full_property(server_display.intern_atom("_NET_WM_PID"),
                                            Xatom.CARDINAL)
            if owner and owner.value[0] == pid and child.get_attributes().map_state:
                return True
        except Exception:  # a window that went away while it was read
            continue
    return False


read_end, write_end = os.pipe()
server = h.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp"], pass_fds=[write_end],
                 stderr=subprocess.DEVNULL)
os.close(write_end)
with os.fdopen(read_end) as announced:
    number = announced.readline().strip()
process = h.start([program], env=dict(os.environ, DISPLAY=f":{number}"))
own = display.Display(f":{number}")
h.wait_for(lambda: converter_shown(own, process.pid), "the converter on the test's own server")
own.close()
server.terminate()
status = h.wait_for_exit(process, 30)
if status != 0:
    h.fail(f"the X server going away: status {status}")
again, again_dialog = h.start_converter(program)
if h.windows_titled("Radixmorph Error"):
    h.fail("after the X server went away: the next start was refused")
h.close_and_expect_status(again, again_dialog, 0, "the start after the X server went away")
print("the X server going away: ended with 0")
print("every way out: ok")
