"""Reads the running program through the accessibility interface (AT-SPI), as a screen reader
does. Used as a module by the other test scripts, and from the shell:

  a11y.py forms [TITLE]              hex, decimal, the 32 boxes (bit 31 first) and the 4 labels
  a11y.py field ROLE_INDEX [TITLE]   text, caret and selection of the N-th text field
  a11y.py centre ROLE NAME [TITLE]   the screen centre of the first widget of that role and name
  a11y.py focused [TITLE]            role and name of the widget that has the keyboard focus
"""
import sys
import time

import pyatspi

PROGRAM = "radixmorph"


def find_window(title="Radixmorph", app_name=PROGRAM, deadline=10.0):
    """The program's window of that title; "alert" stands for its message box, which GTK names
    after its icon rather than its title."""
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + deadline
    while True:
        for app in desktop:
            if app is None or app.name != app_name:
                continue
            for window in app:
                if window is None:
                    continue
                if window.name == title or (title == "alert" and window.getRole() == pyatspi.ROLE_ALERT):
                    return window
        if time.monotonic() > end:
            sys.exit(f"no window titled {title!r}")
        time.sleep(0.1)


def widgets(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from widgets(child)


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def fields(window):
    return [acc for acc in widgets(window) if acc.getRole() == pyatspi.ROLE_TEXT]


def is_byte_label(acc):
    return acc.getRole() == pyatspi.ROLE_LABEL and len(acc.name) == 8 and set(acc.name) <= {"0", "1"}


def forms(window):
    """hex=..|dec=..|boxes=..|labels=.. as one line, the boxes from bit 31 down."""
    texts, boxes, labels = [], [], []
    for acc in widgets(window):
        role = acc.getRole()
        if role == pyatspi.ROLE_TEXT:
            texts.append(text_of(acc))
        elif role == pyatspi.ROLE_CHECK_BOX:
            boxes.append("1" if acc.getState().contains(pyatspi.STATE_CHECKED) else "0")
        elif is_byte_label(acc):
            labels.append(acc.name)
    return f"hex={texts[0]}|dec={texts[1]}|boxes={''.join(boxes)}|labels={' '.join(labels)}"


def field_state(acc):
    """text|caret|selection start-end (start = end when nothing is selected)."""
    text = acc.queryText()
    caret = text.caretOffset
    start = end = caret
    if text.getNSelections() > 0:
        start, end = text.getSelection(0)
    return f"{text_of(acc)}|{caret}|{start}-{end}"


def centre(window, role_name, name):
    for acc in widgets(window):
        if acc.getRoleName() == role_name and acc.name == name:
            box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return box.x + box.width // 2, box.y + box.height // 2
    sys.exit(f"no {role_name} named {name!r}")


def focused(window):
    for acc in widgets(window):
        if acc.getState().contains(pyatspi.STATE_FOCUSED):
            return f"{acc.getRoleName()}:{acc.name}"
    return "none"


def announced_name(acc):
    """What a screen reader speaks for a control: the names of the objects it is labelled by,
    if any, else its own name."""
    labels = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return " ".join(labels) if labels else acc.name


def labelled_targets(acc):
    """The names of the controls this object is set as the label of."""
    names = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            names += [f"{relation.getTarget(i).getRoleName()}:{relation.getTarget(i).name}"
                      for i in range(relation.getNTargets())]
    return names


def main(argv):
    command = argv[1]
    if command == "forms":
        print(forms(find_window(*argv[2:3])))
    elif command == "field":
        print(field_state(fields(find_window(*argv[3:4]))[int(argv[2])]))
    elif command == "centre":
        print(*centre(find_window(*argv[4:5]), argv[2], argv[3]))
    elif command == "focus":
        fields(find_window(*argv[3:4]))[int(argv[2])].queryComponent().grabFocus()
    elif command == "select":
        # field FROM TO: the selection (or, from equal to to, the caret), as a screen reader's
        # user sets it; the caret ends at TO, as the GUI test's SetSelection leaves it.
        text = fields(find_window(*argv[5:6]))[int(argv[2])].queryText()
        start, end = int(argv[3]), int(argv[4])
        if start == end:
            text.setCaretOffset(start)
        else:
            text.setSelection(0, start, end) if text.getNSelections() else text.addSelection(start, end)
    elif command == "focused":
        print(focused(find_window(*argv[2:3])))
    else:
        sys.exit(f"unknown command {command!r}")


if __name__ == "__main__":
    main(sys.argv)
