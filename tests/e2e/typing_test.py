# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""The built program driven with real X input: a value typed into the hexadecimal field shows in
every other form, and clicks on bit boxes and digits typed into the decimal field follow.

  typing_test.py PROGRAM
"""
import sys

import harness as h

h.start_session()
process, dialog = h.start_converter(sys.argv[1])

zeros = "0" * 32
h.expect_forms(f"hex=00  00  00  00|dec=|boxes={zeros}|labels=00000000 00000000 00000000 00000000")

# A click into the empty field lands on the first digit wherever it was.
h.key("Tab")
h.click_widget("text", "")
h.type_text("deadbeef")
h.expect_forms("hex=DE  AD  BE  EF|dec=3735928559|boxes=11011110101011011011111011101111|"
               "labels=11011110 10101101 10111110 11101111")

h.key("Home", "Delete")
h.expect_forms("hex=EA  DB  EE  F0|dec=3940282096|boxes=11101010110110111110111011110000|"
               "labels=11101010 11011011 11101110 11110000")

h.click_widget("check box", "31")
h.expect_forms("hex=6A  DB  EE  F0|dec=1792798448|boxes=01101010110110111110111011110000|"
               "labels=01101010 11011011 11101110 11110000")

# Back from the box to the decimal field, whose text the keyboard focus selects.
h.key("shift+Tab")
h.type_text("4294967296")
h.expect_forms("hex=FF  FF  FF  FF|dec=4294967295|boxes=11111111111111111111111111111111|"
               "labels=11111111 11111111 11111111 11111111")
print("typing through real X input: ok")
