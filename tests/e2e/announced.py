"""Checks what a screen reader announces for every control of a running window: each control by
its own text, and no static text set as the label of a control it does not caption.

  announced.py converter | about | maskdemo     exits non-zero and says why on a failure
"""
import sys

import pyatspi

import a11y

# The labels that caption a control, and the control (role and own text) each captions.
CAPTIONS = {
    "converter": {"Hexadecimal Number:": "text", "Decimal Number:": "text"},
    "about": {},
    "maskdemo": {caption: "text" for caption in
                 ("Date", "Time", "Date and time", "Licence key", "Order number")},
}


def expected_names(which):
    """The announced name of each control, by role, in the window's order."""
    if which == "converter":
        return {
            "text": ["Hexadecimal Number:", "Decimal Number:"],
            "check box": [f"{bit:02d}" for bit in range(31, -1, -1)],
            "push button": ["Exit", "Help", "About"],
        }
    if which == "about":
        # GTK's link button is a button to the accessibility interface.
        return {"push button": ["Kestrovane Home Page", "OK"]}
    return {"text": list(CAPTIONS["maskdemo"])}


def window_of(which):
    if which == "converter":
        return a11y.find_window("Radixmorph")
    if which == "about":
        return a11y.find_window("About")
    return a11y.find_window("Masked fields", app_name="maskdemo")


def main():
    which = sys.argv[1]
    window = window_of(which)
    problems = []
    names = {}
    for acc in a11y.widgets(window):
        role = acc.getRoleName()
        if role in expected_names(which):
            names.setdefault(role, []).append(a11y.announced_name(acc))
        if acc.getRole() == pyatspi.ROLE_LABEL:
            targets = a11y.labelled_targets(acc)
            allowed = CAPTIONS[which].get(acc.name)
            if targets and (allowed is None or any(not t.startswith(allowed + ":") for t in targets)):
                problems.append(f"the label {acc.name!r} is set as the label of {targets}")
    for role, expected in expected_names(which).items():
        if names.get(role) != expected:
            problems.append(f"{role}: announced {names.get(role)}, expected {expected}")
    if problems:
        sys.exit(f"{which}:\n  " + "\n  ".join(problems))
    print(f"{which}: every control is announced by its own text")


if __name__ == "__main__":
    main()
