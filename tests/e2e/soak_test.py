# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""A soak of the running converter: thousands of random user actions as real X events, and after
each one the check that the hexadecimal field, the decimal field, the 32 boxes and the 4 labels
all show the same number; resident memory must stay flat.

  soak_test.py PROGRAM ACTIONS SEED MEMORY_LIMIT_KIB   (a limit of 0 reports the growth only)
"""
import random
import sys
import time

import harness as h

MAX = 0xFFFFFFFF
HEX_KEYS = list("0123456789abcdef")
OTHER_KEYS = list("ghxz") + ["minus", "plus", "space", "period", "slash"]
EDIT_KEYS = ["BackSpace", "Delete", "Insert", "Left", "Right", "Up", "Down", "Home", "End"]


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


class Converter:
    def __init__(self):
        window = h.find_window()
        self.fields, self.boxes, self.labels = [], [], []
        for acc in h.widgets(window):
            role = acc.getRole()
            if role == h.atspi().ROLE_TEXT:
                self.fields.append(acc)
            elif role == h.atspi().ROLE_CHECK_BOX:
                self.boxes.append(acc)
            elif h.is_byte_label(acc):
                self.labels.append(acc)
        assert len(self.fields) == 2 and len(self.boxes) == 32 and len(self.labels) == 4

    @staticmethod
    def centre(acc):
        box = acc.queryComponent().getExtents(h.atspi().DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2

    def disagreement(self):
        """None when every form shows the same number, else what differs."""
        hex_text = h.text_of(self.fields[0])
        dec_text = h.text_of(self.fields[1])
        digits = hex_text.replace(" ", "")
        if len(digits) != 8 or any(c not in "0123456789ABCDEF" for c in digits):
            return f"hexadecimal field reads {hex_text!r}"
        value = int(digits, 16)
        if dec_text and (not dec_text.isdigit() or int(dec_text) > MAX):
            return f"decimal field reads {dec_text!r}"
        if int(dec_text or "0") != value:
            return f"decimal {dec_text!r} against hexadecimal {hex_text!r}"
        bits = "".join("1" if b.getState().contains(h.atspi().STATE_CHECKED) else "0"
                       for b in self.boxes)
        if bits != format(value, "032b"):
            return f"boxes {bits} against hexadecimal {hex_text!r}"
        labels = " ".join(label.name for label in self.labels)
        expected = " ".join(format(value, "032b")[i:i + 8] for i in range(0, 32, 8))
        if labels != expected:
            return f"labels {labels} against hexadecimal {hex_text!r}"
        return None


def main():
    program = sys.argv[1]
    actions, seed, limit = (int(arg) for arg in sys.argv[2:5])
    h.start_session()
    # As fast as the X server takes them: a soak presses the program as no typist does.
    h.PACE = 0
    process, dialog = h.start_converter(program)
    rng = random.Random(seed)
    converter = Converter()
    field_points = [converter.centre(f) for f in converter.fields]
    box_points = [converter.centre(b) for b in converter.boxes]
    baseline = None
    started = time.time()
    for n in range(1, actions + 1):
        roll = rng.random()
        if roll < 0.06:
            action = ("click field", rng.randrange(2))
            h.click(field_points[action[1]])
        elif roll < 0.20:
            action = ("click box", rng.randrange(32))
            h.click(box_points[action[1]])
        elif roll < 0.70:
            action = ("type", rng.choice(HEX_KEYS))
            h.key(action[1])
        elif roll < 0.78:
            action = ("type", rng.choice(OTHER_KEYS))
            h.key(action[1])
        else:
            action = ("key", rng.choice(EDIT_KEYS))
            h.key(action[1])
        # The program may still be handling the event when the forms are read, and a read of
        # all of them spans several of its loop turns: only a difference that lasts counts.
        h.wait_for(lambda: converter.disagreement() is None,
                   lambda: f"the forms to agree after action {n} {action}: "
                           f"{converter.disagreement()}", 1)
        if n == 100:
            baseline = resident_kib(process.pid)
    growth = resident_kib(process.pid) - baseline
    print(f"{actions} actions in {time.time() - started:.0f} s, the forms agreed after each; "
          f"resident memory grew by {growth} KiB after the first 100")
    if limit and growth > limit:
        h.fail(f"resident memory grew by {growth} KiB")
    if process.poll() is not None:
        h.fail("the program ended during the soak")
    h.close_and_expect_status(process, dialog, 0, "the program after the soak")
    print("soak: ok")


if __name__ == "__main__":
    main()
