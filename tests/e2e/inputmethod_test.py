# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""Typing through IBus, as on a desktop that runs it: every key goes to the input method first,
which answers later over D-Bus (IBus's GTK module without its key snooper) or through the X
server (its XIM server), and the field must still act on the keys in the order they were
pressed, as a GtkEntry does. Quick keys, 10 ms apart, many times over.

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

# The daemon on the test's own session bus, with its XIM server, without a panel or saved
# settings: its address goes into the test's scratch home, where the program looks for it.
daemon = h.start(["ibus-daemon", "--xim", "--panel=disable", "--config=disable",
                  "--emoji-extension=disable", "--cache=none", "--replace"],
                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

def address():
    said = subprocess.run(["ibus", "address"], capture_output=True, text=True).stdout.strip()
    return said if said.startswith("unix:") else None


os.environ["IBUS_ADDRESS"] = h.wait_for(address, "IBus on the session bus", 30)

# A digit typed, the caret moved back over it and forth over the separators, digits typed between,
# a Delete at the end: each key acts where the keys before it left the caret.
KEYS = ["5", "Left", "6", "Right", "Right", "7", "Delete"]
EXPECTED = "65  07  00  00"

h.PACE = 0.01
for route, env in [
    ("IBus's GTK module without its key snooper", dict(GTK_IM_MODULE="ibus",
                                                       IBUS_DISABLE_SNOOPER="1")),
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
print("typing through IBus: ok")
