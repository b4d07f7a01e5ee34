# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""The dialog's commands with real X input: Help and About open over the converter and close
again, Exit, Ctrl+Q and the close box end the program with status 0, F1 opens the Help box,
Escape closes nothing.

  commands_test.py PROGRAM
"""
import sys

import harness as h

program = sys.argv[1]
h.start_session()
process, dialog = h.start_converter(program)

# Escape, then a digit: once the digit shows, the Escape before it has been handled too.
h.key("Escape")
h.type_text("1")
h.expect_forms("hex=10  00  00  00|dec=268435456|boxes=00010000000000000000000000000000|"
               "labels=00010000 00000000 00000000 00000000")
if process.poll() is not None:
    h.fail("Escape ended the program")
before = h.forms()

h.click_widget("push button", "Help")
h.wait_for_windows("Help")
h.click_widget("push button", "OK", "alert")
h.wait_for_windows("Help", 0)
if h.forms() != before:
    h.fail("Help changed the number")

h.click_widget("push button", "About")
h.wait_for_windows("About")
# Escape, then Tab: once the keyboard focus has moved, the Escape has been handled.
focus = h.focused("About")
h.key("Escape", "Tab")
h.wait_for(lambda: h.focused("About") != focus, "Tab to move the focus in the About box", 30)
if not h.windows_titled("About"):
    h.fail("Escape closed the About box")
h.click_widget("push button", "OK", "About")
h.wait_for_windows("About", 0)

# The close box of a second About box ends only that box.
h.click_widget("push button", "About")
(about,) = h.wait_for_windows("About")
h.close_window(about)
h.wait_for_windows("About", 0)
if process.poll() is not None:
    h.fail("closing the About box ended the program")
if h.forms() != before:
    h.fail("the About box changed the number")

h.click_widget("push button", "Exit")
if h.wait_for_exit(process) != 0:
    h.fail(f"Exit ended the program with status {process.returncode}")

# The desktop's keys: F1 opens the Help box, Ctrl+Q ends the program as Exit does.
process, dialog = h.start_converter(program)
h.key("F1")
(help_box,) = h.wait_for_windows("Help")
h.close_window(help_box)
h.wait_for_windows("Help", 0)
h.key("ctrl+q")
if h.wait_for_exit(process) != 0:
    h.fail(f"Ctrl+Q ended the program with status {process.returncode}")

# Ctrl+Q is the same key in every keyboard group, as a GTK accelerator is: with a Russian group
# locked, where the key types a Cyrillic letter, it still ends the program.
h.set_keyboard_layout("us,ru")
process, dialog = h.start_converter(program)
h.lock_keyboard_group(1)
h.key("ctrl+q")
if h.wait_for_exit(process) != 0:
    h.fail(f"Ctrl+Q in the Russian group ended the program with status {process.returncode}")
h.lock_keyboard_group(0)
h.set_keyboard_layout("us")

process, dialog = h.start_converter(program)
h.close_and_expect_status(process, dialog, 0, "the close box")
print("commands through real X input: ok")
