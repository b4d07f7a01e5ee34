# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""What a screen reader hears, read through the accessibility interface from the running
programs: every control of the converter, the About box and maskdemo is announced by its own
text, and no static text labels a control it does not caption; and what a screen reader hears
of keys typed into the hexadecimal field is the edit they made.

  accessibility_test.py PROGRAM MASKDEMO
"""
import sys

import harness as h

# The labels that caption a control, and the control (role and own text) each captions.
CAPTIONS = {
    "converter": {"Hexadecimal Number:": "text", "Decimal Number:": "text"},
    "about": {},
    "maskdemo": {caption: "text" for caption in
                 ("Date", "Time", "Date and time", "Licence key", "Order number")},
}
# The announced name of each control, by role, in the window's order; GTK's link button is a
# button to the accessibility interface.
NAMES = {
    "converter": {
        "text": ["Hexadecimal Number:", "Decimal Number:"],
        "check box": [f"{bit:02d}" for bit in range(31, -1, -1)],
        "push button": ["Exit", "Help", "About"],
    },
    "about": {"push button": ["Kestrovane Home Page", "OK"]},
    "maskdemo": {"text": list(CAPTIONS["maskdemo"])},
}


def announced_name(acc):
    """What a screen reader speaks for a control: the names of the objects it is labelled by,
    if any, else its own name."""
    pyatspi = h.atspi()
    labels = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return " ".join(labels) if labels else acc.name


def labelled_targets(acc):
    """The names of the controls this object is set as the label of."""
    pyatspi = h.atspi()
    names = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            names += [f"{relation.getTarget(i).getRoleName()}:{relation.getTarget(i).name}"
                      for i in range(relation.getNTargets())]
    return names


def problems_of(which, window):
    problems = []
    names = {}
    for acc in h.widgets(window):
        role = acc.getRoleName()
        if role in NAMES[which]:
            names.setdefault(role, []).append(announced_name(acc))
        if acc.getRole() == h.atspi().ROLE_LABEL:
            targets = labelled_targets(acc)
            allowed = CAPTIONS[which].get(acc.name)
            if targets and (allowed is None or any(not t.startswith(allowed + ":") for t in targets)):
                problems.append(f"the label {acc.name!r} is set as the label of {targets}")
    for role, expected in NAMES[which].items():
        if names.get(role) != expected:
            problems.append(f"{role}: announced {names.get(role)}, expected {expected}")
    return problems


def check_announced(which, window):
    """Waits until every control is announced by its own text: a busy program (the sanitized
    one, on a loaded machine) answers for the captions' relations only once it has built them,
    which can be after its window shows."""
    h.wait_for(lambda: not problems_of(which, window),
               lambda: f"{which}:\n  " + "\n  ".join(problems_of(which, window)))
    print(f"{which}: every control is announced by its own text")


def heard(acc, keys, count):
    """The text-changed events of the field that AT-SPI delivers for the keys, once count of
    them have come (each "insert|delete offset length 'text'")."""
    pyatspi = h.atspi()
    from gi.repository import GLib
    events = []

    def listener(event):
        if event.source == acc:
            events.append(f"{event.type.minor} {event.detail1} {event.detail2} '{event.any_data}'")
    pyatspi.Registry.registerEventListener(listener, "object:text-changed")
    try:
        for combination in keys:
            h.key(combination)
        context = GLib.MainContext.default()

        def delivered():
            while context.pending():
                context.iteration(False)
            return len(events) >= count or None
        h.wait_for(delivered, lambda: f"{count} text events, heard {events}", 30)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:text-changed")
    return events


def check_heard_typing():
    """A digit typed into the full hexadecimal field moves the others along; a screen reader is
    told the digit and the one that fell off the end, not the tail rewritten."""
    h.focus_field(0)
    h.type_text("12345678")
    h.expect_field(0, "12  34  56  78|14|14-14")
    h.select(0, 0, 0)
    h.expect_field(0, "12  34  56  78|0|0-0")
    hex_field = h.field(0)
    for keys, expected in [
        (["9"], ["delete 13 1 '8'", "insert 0 1 '9'"]),
        (["BackSpace"], ["delete 0 1 '9'", "insert 13 1 '0'"]),
        (["Delete"], ["delete 0 1 '1'", "insert 13 1 '0'"]),
    ]:
        told = heard(hex_field, keys, len(expected))
        if told != expected:
            h.fail(f"{keys}: a screen reader heard {told}, expected {expected}")
    h.expect_field(0, "23  45  67  00|0|0-0")
    print("typing is heard as typed")


program, maskdemo = sys.argv[1:3]
h.start_session()
h.start_converter(program)
check_announced("converter", h.find_window("Radixmorph"))
check_heard_typing()
h.click_widget("push button", "About")
h.wait_for_windows("About")
check_announced("about", h.find_window("About"))
h.click_widget("push button", "OK", "About")
h.wait_for_windows("About", 0)

h.start([maskdemo])
h.wait_for_windows("Masked fields")
check_announced("maskdemo", h.find_window("Masked fields", app_name="maskdemo"))
print("announced names: ok")
