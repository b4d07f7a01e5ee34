"""Reads the running converter through the accessibility interface (AT-SPI).

  a11y.py forms             prints hex, decimal, the 32 boxes (bit 31 first) and the 4 labels
  a11y.py centre ROLE NAME  prints the screen centre of the first widget of that role and name
"""
import sys
import time

import pyatspi


def dialog(title="Radixmorph"):
    """The program's window of that name; "alert" stands for its message box, which GTK names
    after its icon rather than its title."""
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is None or app.name != "radixmorph":
                continue
            for window in app:
                if window is None:
                    continue
                if window.name == title or (title == "alert" and window.getRole() == pyatspi.ROLE_ALERT):
                    return window
        time.sleep(0.1)
    sys.exit(f"no window titled {title!r}")


def widgets(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from widgets(child)


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def forms():
    fields, boxes, labels = [], [], []
    for acc in widgets(dialog()):
        role = acc.getRole()
        if role == pyatspi.ROLE_TEXT:
            fields.append(text_of(acc))
        elif role == pyatspi.ROLE_CHECK_BOX:
            boxes.append("1" if acc.getState().contains(pyatspi.STATE_CHECKED) else "0")
        elif role == pyatspi.ROLE_LABEL and len(acc.name) == 8 and set(acc.name) <= {"0", "1"}:
            labels.append(acc.name)
    print(f"hex={fields[0]}|dec={fields[1]}|boxes={''.join(boxes)}|labels={' '.join(labels)}")


def centre(role_name, name, title="Radixmorph"):
    for acc in widgets(dialog(title)):
        if acc.getRoleName() == role_name and acc.name == name:
            box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(box.x + box.width // 2, box.y + box.height // 2)
            return
    sys.exit(f"no {role_name} named {name!r}")


if __name__ == "__main__":
    if sys.argv[1] == "forms":
        forms()
    elif sys.argv[1] == "centre":
        centre(*sys.argv[2:])
