# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""Takes the README's screenshots of the running program, in English and, for the converter, in
Hebrew (a right-to-left layout) and Japanese; scripts/screenshots.sh runs it on a virtual
display."""
import os
import subprocess
import sys
import time

top = sys.argv[1]
sys.path.insert(0, f"{top}/tests/e2e")
import harness as h  # noqa: E402

h.start_session()
program = f"{top}/build/src/app/radixmorph"
locales = h.make_locales("he_IL", "ja_JP")


def converter(picture, env=None):
    """Starts the converter, shows a number worth reading and takes its picture; returns the
    process and the dialog for more."""
    process, dialog = h.start_converter(program, env=env)
    h.x().screen().root.warp_pointer(0, 0)
    # Typed into the decimal field, once it has the focus.
    h.focus_field(1)
    h.wait_for(lambda: h.field(1).getState().contains(h.atspi().STATE_FOCUSED),
               "the decimal field focused")
    h.type_text("3735928559")
    h.expect_forms("hex=DE  AD  BE  EF|dec=3735928559|boxes=11011110101011011011111011101111|"
                   "labels=11011110 10101101 10111110 11101111")
    # The check marks' fade-in is over by then.
    time.sleep(0.5)
    subprocess.run(["import", "-frame", "-window", str(dialog), f"{top}/docs/{picture}"],
                   check=True)
    return process, dialog


process, dialog = converter("converter.png")
h.click_widget("push button", "About")
(about,) = h.wait_for_windows("About")
h.x().screen().root.warp_pointer(0, 0)
h.x().sync()
time.sleep(0.5)
subprocess.run(["import", "-frame", "-window", str(about), f"{top}/docs/about.png"], check=True)
h.close_window(about)
h.close_and_expect_status(process, dialog)

for name, picture in (("he_IL", "converter-he.png"), ("ja_JP", "converter-ja.png")):
    env = dict(os.environ, LANG=f"{name}.UTF-8", LOCPATH=locales)
    env.pop("LANGUAGE", None)
    process, dialog = converter(picture, env)
    h.close_and_expect_status(process, dialog)
print("wrote docs/converter.png, docs/about.png, docs/converter-he.png and docs/converter-ja.png")
