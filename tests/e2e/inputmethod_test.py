# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""Typing through IBus, as on a desktop that runs it: every key goes to the input method first,
which answers later over D-Bus (IBus's GTK module, with and without its key snooper, and in its
sync mode) or through the X server (its XIM server), and the field must still act on the keys in the order they were
pressed, as a GtkEntry does. Quick keys, 10 ms apart, many times over. Then Japanese through
ibus-anthy: the full-width digits of its hiragana mode type as digits, a click ends a
composition where it stands, and its candidate window leaves the field's preedit readable.

  inputmethod_test.py PROGRAM [RUNS]
"""
import os
import shutil
import subprocess
import sys

import harness as h

program = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20

home = h.start_session()
# IBus writes its address and settings under the configuration folder: the test's own.
os.environ["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
if not shutil.which("ibus-daemon") or not os.path.exists("/usr/libexec/ibus-x11"):
    h.skip("IBus is not installed here (ibus and ibus-gtk3; the test command installs them)")

# IBus's engines in Python (anthy) run the first python3 on the path; the system's is the one
# with their GObject bindings.
os.environ["PATH"] = "/usr/bin:" + os.environ["PATH"]
# The engines' settings stay in memory, so nothing of them is written anywhere.
os.environ["GSETTINGS_BACKEND"] = "memory"
# The daemon on the test's own session bus, with its XIM server and its panel (which shows the
# candidate windows), without saved settings: its address goes into the test's scratch home, where
# the program looks for it.
daemon = h.start(["ibus-daemon", "--xim", "--panel=/usr/libexec/ibus-ui-gtk3",
                  "--config=disable", "--emoji-extension=disable", "--cache=none", "--replace"],
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

def address():
    said = subprocess.run(["ibus", "address"], capture_output=True, text=True).stdout.strip()
    return said if said.startswith("unix:") else None


os.environ["IBUS_ADDRESS"] = h.wait_for(address, "IBus on the session bus", 30)

# A digit typed, the caret moved back over it and forth over the separators, digits typed between,
# a Delete at the end: each key acts where the keys before it left the caret.
KEYS = ["5", "Left", "6", "Right", "Right", "7", "Delete"]
EXPECTED = "65  07  00  00"

quick, h.PACE = h.PACE, 0.01
for route, env in [
    ("IBus's GTK module", dict(GTK_IM_MODULE="ibus")),
    ("IBus's GTK module without its key snooper", dict(GTK_IM_MODULE="ibus",
                                                       IBUS_DISABLE_SNOOPER="1")),
    ("IBus's GTK module, answering each key before the next", dict(GTK_IM_MODULE="ibus",
                                                                   IBUS_ENABLE_SYNC_MODE="1")),
    ("XIM", dict(GTK_IM_MODULE="xim", XMODIFIERS="@im=ibus")),
]:
    process, dialog = h.start_converter(program, env=dict(os.environ, **env))
    for run in range(runs):
        h.focus_field(0)
        h.key("ctrl+a", "Delete", "Home")
        h.expect_field(0, "00  00  00  00|0|0-0")
        h.key(*KEYS)
        read = lambda: h.field_state(h.field(0)).split("|")[0]  # noqa: E731
        h.wait_for(lambda: read() == EXPECTED,
                   lambda: f"run {run + 1} through {route}: {EXPECTED}, read {read()}", 20)
    h.close_and_expect_status(process, dialog)
    print(f"{runs} runs of quick keys through {route}: in order")
h.PACE = quick


def preedit(text=None):
    """The program's preedit window once it shows the text (or any Japanese one): the panel that
    holds the label of the text."""
    def shows(name):
        return name == text if text else any(ord(c) >= 0x3000 for c in name)

    def look():
        for acc in h.widgets(h.find_window()):
            if acc.getRole() == h.atspi().ROLE_LABEL and shows(acc.name):
                return acc.parent
        return None
    return h.wait_for(look, f"the preedit {text or 'in Japanese'}", 30)


def candidate_window():
    """The screen rectangle of IBus's candidate window once its panel shows it."""
    def look():
        for window in h.x().screen().root.query_tree().children:
            attributes = window.get_attributes()
            if (attributes.map_state == X.IsViewable and attributes.override_redirect
                    and (window.get_wm_class() or ("",))[0] == "ibus-ui-gtk3"):
                geometry = window.get_geometry()
                return (geometry.x, geometry.y, geometry.width, geometry.height)
        return None
    return h.wait_for(look, "IBus's candidate window", 30)


def rectangle(acc):
    box = acc.queryComponent().getExtents(h.atspi().DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


if not os.path.exists("/usr/share/ibus/component/anthy.xml"):
    h.skip("ibus-anthy is not installed here (the test command installs it); the key order "
           "through IBus was checked")
from Xlib import X  # noqa: E402  (the harness has made sure it is there)

process, dialog = h.start_converter(program, env=dict(os.environ, GTK_IM_MODULE="ibus"))
h.focus_field(1)


def engine():
    return subprocess.run(["ibus", "engine"], capture_output=True, text=True).stdout.strip()


# ibus engine NAME exits with 1 also when it has set the engine; asked again, it tells.
subprocess.run(["ibus", "engine", "anthy"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
h.wait_for(lambda: engine() == "anthy" or None, lambda: f"the anthy engine, IBus has {engine()}",
           30)
# Hiragana, where digits come full width (a fresh anthy starts in its Latin mode).
h.key("ctrl+j")
for index, expected in [(1, "12|2|2-2"), (0, "12  00  00  00|4|4-4")]:
    h.focus_field(index)
    h.key("ctrl+a", "Delete", "Home", "1", "2")
    preedit("１２")
    h.key("Return")
    h.expect_field(index, expected)
print("full-width digits from anthy type as digits")

# A click ends the composition where it stood; what is typed after it goes where the click put
# the caret, and the old composition never comes back there.
h.focus_field(1)
h.key("ctrl+a", "Delete", "1", "2")
preedit("１２")
h.key("Return")
h.expect_field(1, "12|2|2-2")
h.key("3", "4")
preedit("３４")
decimal = rectangle(h.field(1))
h.click((decimal[0] + decimal[2] // 6, decimal[1] + decimal[3] // 2))
h.expect_field(1, "12|0|0-0")
h.key("5")
preedit("５")
h.key("Return")
h.expect_field(1, "512|1|1-1")
print("a click ends a composition, as a GtkEntry's")

# A word converted, and its candidates listed: the list goes below the caret, the preedit above.
h.key("ctrl+a", "Delete", "k", "a", "n", "j", "i", "space")
preedit()
h.key("space")
candidates = candidate_window()
shown = preedit()
if overlap(rectangle(shown), candidates):
    h.fail(f"the candidate window {candidates} covers the preedit {rectangle(shown)}")
h.key("Escape", "Escape", "Escape")
h.close_and_expect_status(process, dialog)
print("the candidate window leaves the preedit readable")
print("typing through IBus: ok")
