# SPDX-License-Identifier: MIT
# Copyright (c) 2026 Kestrovane
"""The end-to-end harness: the built program started as a user starts it, driven with real X input
(XTEST), and read back through the accessibility interface (AT-SPI) and the window manager's
list of windows, as a screen reader and a desktop see it.

Every wait is for a state, with a deadline (wait_for); none is for a fixed time. A test ends only
the processes it started, by their ids, and gives back the keycodes it bound.

A test script calls start_session() first; it runs again under a session bus of its own, with
the accessibility bus on it, and a scratch home that is removed at its end.
"""
import atexit
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, Xatom, display
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

# CTest reports a test that ends with this status as skipped.
SKIP_STATUS = 77
PROGRAM = "radixmorph"
HERE = os.path.dirname(os.path.abspath(__file__))
# The keysym helper the GUI tests use as well; CTest says where the build put it.
KEYSYMS = os.environ.get("RADIXMORPH_KEYSYMS", "keysyms")
CASES = os.path.join(HERE, "..", "cases")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def skip(message):
    print(f"skipped: {message}", file=sys.stderr)
    sys.exit(SKIP_STATUS)


def wait_for(condition, what, deadline=60.0):
    """Polls until condition() gives something true and returns it; fails the test, saying what
    it waited for (a text, or a function that makes it then), after the deadline. The deadline
    bounds a failing wait only, so it is generous: the sanitized program takes seconds to start
    even on an idle machine."""
    end = time.monotonic() + deadline
    problem = None
    while True:
        # A program too busy to answer the accessibility interface in time (the sanitized one,
        # on a loaded machine) has not reached the state yet; only the deadline ends the wait.
        try:
            value = condition()
        except Exception as error:
            value, problem = None, error
        if value:
            return value
        if time.monotonic() > end:
            said = ""
            try:
                said = what() if callable(what) else what
            except Exception as error:
                said = f"{what!r}, which could not be read: {error}"
            fail(f"waited {deadline:.0f} s for {said}" +
                 (f" (the last read failed: {problem})" if problem else ""))
        time.sleep(0.05)


# --- the session -----------------------------------------------------------------------------

_started = []
_cleanups = []


def at_end(cleanup):
    """Runs cleanup when the test ends, however it ends; the last registered runs first."""
    _cleanups.append(cleanup)


def _end():
    # Asked to end first, so that what a process started itself goes with it (the accessibility
    # bus launcher ends its bus), and killed only if it does not.
    for process in reversed(_started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    while _cleanups:
        try:
            _cleanups.pop()()
        except Exception as problem:  # a clean-up that fails must not hide the others
            print(f"clean-up: {problem}", file=sys.stderr)


def need_display():
    if not os.environ.get("DISPLAY"):
        skip("needs an X display with a window manager; run it with scripts/with-display.sh, "
             "as scripts/test.sh does")
    try:
        display.Display().close()
    except Exception:
        skip("the X display does not answer")


def start_session(accessibility=True, display_needed=True):
    """Checks for a display, gives the test a scratch home (returned), and with accessibility a
    session bus and the accessibility bus on it (the script runs again under dbus-run-session)."""
    if display_needed:
        need_display()
    if accessibility and not os.environ.get("RADIXMORPH_A11Y_BUS"):
        os.environ["RADIXMORPH_A11Y_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)
    atexit.register(_end)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    # The compositions the tests type are those of GTK's own simple input method, whatever the
    # desktop chose or GTK would choose where IBus or fcitx is installed; a test of another one
    # names it for the program it starts.
    os.environ["GTK_IM_MODULE"] = "gtk-im-context-simple"
    home = tempfile.mkdtemp(prefix="radixmorph-e2e.")
    at_end(lambda: shutil.rmtree(home, ignore_errors=True))
    os.environ["HOME"] = home
    if accessibility:
        os.environ["NO_AT_BRIDGE"] = "0"
        os.environ["GTK_MODULES"] = ""
        start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL).returncode == 0, "the accessibility bus", 10)
    return home


def make_locales(*names):
    """Makes the UTF-8 locales (he_IL, ...) in a scratch folder that goes at the end, so that the
    machine's stay as they are; returns the folder, for LOCPATH. Skips the test where one cannot
    be made."""
    folder = tempfile.mkdtemp(prefix="radixmorph-locales.")
    at_end(lambda: shutil.rmtree(folder, ignore_errors=True))
    for name in names:
        made = subprocess.run(["localedef", "--no-archive", "-i", name, "-f", "UTF-8",
                               os.path.join(folder, f"{name}.UTF-8")], capture_output=True,
                              text=True)
        if made.returncode != 0:
            skip(f"no {name} locale could be made here ({made.stderr.strip()})")
    return folder


def start(command, env=None, **options):
    """Starts a process that the test ends if it is still running at the end."""
    process = subprocess.Popen(command, env=env, **options)
    _started.append(process)
    return process


def wait_for_exit(process, deadline=60.0):
    """The process's exit status once it has ended."""
    wait_for(lambda: process.poll() is not None, f"process {process.pid} to end", deadline)
    return process.returncode


# --- windows, as the window manager lists them ---------------------------------------------

_display = None


def x():
    global _display
    if _display is None:
        _display = display.Display()
    return _display


def _atom(name):
    return x().intern_atom(name)


def _property(window, name, kind):
    try:
        value = window.get_full_property(_atom(name), kind)
    except Exception:  # the window went away while it was read: it is no window
        return None
    return value.value if value else None


def windows():
    """(id, title, pid) of every top-level window the window manager manages."""
    root = x().screen().root
    found = []
    for wid in _property(root, "_NET_CLIENT_LIST", Xatom.WINDOW) or []:
        window = x().create_resource_object("window", wid)
        title = _property(window, "_NET_WM_NAME", _atom("UTF8_STRING"))
        pid = _property(window, "_NET_WM_PID", Xatom.CARDINAL)
        if title is not None:
            found.append((wid, title.decode("utf-8", "replace"), pid[0] if pid else None))
    return found


def windows_titled(title):
    return [window for window in windows() if window[1] == title]


def wait_for_windows(title, count=1):
    """Waits until exactly count windows have that title; returns their ids."""
    def look():
        found = windows_titled(title)
        return (found or [(None, None, None)]) if len(found) == count else None
    found = wait_for(look, lambda: f"{count} window(s) titled {title!r}; have "
                                   f"{[w[1] for w in windows()]}")
    return [wid for wid, _, _ in found if wid is not None]


def _send_to_root(window_id, message, data):
    root = x().screen().root
    client = xevent.ClientMessage(window=x().create_resource_object("window", window_id),
                                  client_type=_atom(message), data=(32, data + [0] * (5 - len(data))))
    root.send_event(client, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    x().sync()


def close_window(window_id):
    """What the title bar's close box does: the window manager asks the program to close it."""
    _send_to_root(window_id, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2])


def activate_window(window_id):
    _send_to_root(window_id, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0])


# --- input, through the X server --------------------------------------------------------------

_libx11 = ctypes.CDLL("libX11.so.6")
_libx11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_libx11.XStringToKeysym.restype = ctypes.c_ulong
_bound = {}


def keysym_named(name):
    """Xlib's own table, as the X names go: python-xlib's knows few of the dead and currency
    keysyms."""
    keysym = _libx11.XStringToKeysym(name.encode())
    if not keysym:
        fail(f"no keysym is named {name!r}")
    return keysym


def bind_keysyms(names):
    """Gives the keysyms keycodes of their own until the test ends (the helper the GUI tests use
    too). Returns nothing; keys and text find them afterwards."""
    wanted = [name for name in names if name not in _bound]
    if not wanted:
        return
    result = subprocess.run([KEYSYMS, "bind"] + wanted, capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"could not bind {wanted}: {result.stderr.strip()}")
    codes = result.stdout.split()
    for name, code in zip(wanted, codes):
        _bound[name] = int(code)
    at_end(lambda: subprocess.run([KEYSYMS, "unbind"] + codes))
    # python-xlib keeps the keyboard map it read first: the next use reads it afresh.
    global _display
    if _display is not None:
        _display.close()
    _display = None


def set_keyboard_layout(layout):
    """Switches the display's keyboard to an XKB layout ("il", "us") until the test ends."""
    before = subprocess.run(["setxkbmap", "-query"], capture_output=True, text=True).stdout
    old = next((line.split()[1] for line in before.splitlines() if line.startswith("layout:")),
               "us")
    if subprocess.run(["setxkbmap", layout]).returncode != 0:
        fail(f"could not switch the keyboard to the layout {layout}")
    at_end(lambda: subprocess.run(["setxkbmap", old]))
    global _display
    if _display is not None:
        _display.close()
    _display = None


def lock_keyboard_group(group):
    """Locks the display's keyboard to one of its layout groups (0 is the first), as a layout
    switch on the desktop does, until the test ends."""
    import ctypes
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XkbLockGroup.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        fail("could not open the display to lock a keyboard group")
    use_core_keyboard = 0x100
    if not xlib.XkbLockGroup(display, use_core_keyboard, group):
        fail(f"could not lock the keyboard group {group}")
    xlib.XSync(display, 0)
    xlib.XCloseDisplay(display)
    if group != 0:
        at_end(lambda: lock_keyboard_group(0))


def _code_and_shift(keysym):
    for code, index in x().keysym_to_keycodes(keysym):
        if index in (0, 1):
            return code, index == 1
    return None, False


def _press(code, down):
    xtest.fake_input(x(), X.KeyPress if down else X.KeyRelease, code)


MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}
# The pace of a quick typist between one key or click and the next, as xdotool keeps by default:
# input is paced, never waited on (a test waits for the state it checks instead).
PACE = 0.03


def _paced():
    x().sync()
    time.sleep(PACE)


def key(*combinations):
    """Presses keys as xdotool's key names them: "Home", "ctrl+q", "shift+Right", "dead_acute"."""
    for combination in combinations:
        *held, name = combination.split("+")
        keysym = keysym_named(name)
        code, shifted = _code_and_shift(keysym)
        if code is None:
            bind_keysyms([name])
            code, shifted = _code_and_shift(keysym)
        modifiers = [x().keysym_to_keycode(keysym_named(MODIFIERS[m.lower()])) for m in held]
        if shifted and "shift" not in [m.lower() for m in held]:
            modifiers.append(x().keysym_to_keycode(keysym_named("Shift_L")))
        for modifier in modifiers:
            _press(modifier, True)
        _press(code, True)
        _press(code, False)
        for modifier in reversed(modifiers):
            _press(modifier, False)
        _paced()


def keysym_name_of(character):
    if character == " ":
        return "space"
    if ord(character) < 0x80 and character.isalnum():
        return character
    # X names every character by its code point as well.
    return f"U{ord(character):04X}"


def type_text(text):
    """Types the text as a user does, key by key; a character the keyboard map lacks gets a
    keycode of its own first."""
    names = [keysym_name_of(c) for c in text]
    bind_keysyms([n for n in names if _code_and_shift(keysym_named(n))[0] is None])
    for name in names:
        key(name)


def click(point, button=1):
    xtest.fake_input(x(), X.MotionNotify, x=point[0], y=point[1])
    _paced()
    xtest.fake_input(x(), X.ButtonPress, button)
    xtest.fake_input(x(), X.ButtonRelease, button)
    _paced()


_held_buttons = set()


def press_pointer(point, button=1):
    """Holds the button down at the point, as the start of a drag; release_pointer lets go."""
    move_pointer(point)
    xtest.fake_input(x(), X.ButtonPress, button)
    _held_buttons.add(button)
    _paced()


def move_pointer(point):
    xtest.fake_input(x(), X.MotionNotify, x=point[0], y=point[1])
    _paced()


def release_pointer():
    while _held_buttons:
        xtest.fake_input(x(), X.ButtonRelease, _held_buttons.pop())
    x().sync()


# --- the accessibility interface ----------------------------------------------------------------

def atspi():
    # Imported once the accessibility bus is up.
    import pyatspi
    return pyatspi


def find_window(title="Radixmorph", app_name=PROGRAM):
    """The program's window of that title; "alert" stands for its message box, which GTK names
    after its icon rather than its title."""
    pyatspi = atspi()

    def look():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != app_name:
                continue
            for window in app:
                if window is not None and (window.name == title or (
                        title == "alert" and window.getRole() == pyatspi.ROLE_ALERT)):
                    return window
        return None
    return wait_for(look, f"the accessible window {title!r} of {app_name}", 30)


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
    return [acc for acc in widgets(window) if acc.getRole() == atspi().ROLE_TEXT]


def field(index, title="Radixmorph"):
    """Text field index of the window (0 hexadecimal, 1 decimal), once the accessibility
    interface lists it: a busy program may answer for only part of its tree at first."""
    def look():
        found = fields(find_window(title))
        return found[index] if len(found) > index else None
    return wait_for(look, f"text field {index} of {title!r}", 30)


def is_byte_label(acc):
    return acc.getRole() == atspi().ROLE_LABEL and len(acc.name) == 8 and set(acc.name) <= {"0", "1"}


def forms(window=None):
    """hex=..|dec=..|boxes=..|labels=.. as one line, the boxes from bit 31 down."""
    pyatspi = atspi()
    texts, boxes, labels = [], [], []
    for acc in widgets(window or find_window()):
        role = acc.getRole()
        if role == pyatspi.ROLE_TEXT:
            texts.append(text_of(acc))
        elif role == pyatspi.ROLE_CHECK_BOX:
            boxes.append("1" if acc.getState().contains(pyatspi.STATE_CHECKED) else "0")
        elif is_byte_label(acc):
            labels.append(acc.name)
    return f"hex={texts[0]}|dec={texts[1]}|boxes={''.join(boxes)}|labels={' '.join(labels)}"


def expect_forms(expected):
    wait_for(lambda: forms() == expected, lambda: f"the forms {expected}, read {forms()}", 60)


def field_state(acc):
    """text|caret|selection start-end (start = end when nothing is selected)."""
    text = acc.queryText()
    caret = text.caretOffset
    start_, end = caret, caret
    if text.getNSelections() > 0:
        start_, end = text.getSelection(0)
    return f"{text_of(acc)}|{caret}|{start_}-{end}"


def expect_field(index, expected, title="Radixmorph"):
    """Waits until text field index (0 hexadecimal, 1 decimal) reads "text|caret|selection"."""
    read = lambda: field_state(field(index, title))  # noqa: E731
    wait_for(lambda: read() == expected, lambda: f"field {index} to read {expected}, read {read()}",
             60)


def focus_field(index, title="Radixmorph"):
    field(index, title).queryComponent().grabFocus()


def select(index, start_, end, title="Radixmorph"):
    """The selection (or, start equal to end, the caret), as a screen reader's user sets it; the
    caret ends at end."""
    text = field(index, title).queryText()
    if start_ == end:
        text.setCaretOffset(start_)
    elif text.getNSelections():
        text.setSelection(0, start_, end)
    else:
        text.addSelection(start_, end)


def centre_of(acc):
    box = acc.queryComponent().getExtents(atspi().DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def widget(role_name, name, title="Radixmorph"):
    def look():
        for acc in widgets(find_window(title)):
            if acc.getRoleName() == role_name and acc.name == name:
                return acc
        return None
    return wait_for(look, f"a {role_name} named {name!r} in {title!r}", 30)


def click_widget(role_name, name, title="Radixmorph"):
    click(centre_of(widget(role_name, name, title)))


def press(acc):
    """What a screen reader's "press" does: the accessibility action, not a click."""
    acc.queryAction().doAction(0)


def focused(title):
    for acc in widgets(find_window(title)):
        if acc.getState().contains(atspi().STATE_FOCUSED):
            return f"{acc.getRoleName()}:{acc.name}"
    return "none"


# --- the program -------------------------------------------------------------------------------

def start_converter(program, env=None):
    """Starts the program and waits for its dialog, which it activates; returns the process and
    the dialog's window id."""
    process = start([program], env=env)
    (dialog,) = wait_for_windows("Radixmorph")
    activate_window(dialog)
    return process, dialog


def close_and_expect_status(process, window_id, status=0, what="the program"):
    close_window(window_id)
    got = wait_for_exit(process)
    if got != status:
        fail(f"{what} ended with status {got}, not {status}")


def read_cases(name):
    """The rows of a case table in tests/cases: columns separated by " | ", comments and empty
    lines left out."""
    with open(os.path.join(CASES, name), encoding="utf-8") as table:
        return [line.rstrip("\n").split(" | ") for line in table
                if line.strip() and not line.startswith("#")]


if __name__ == "__main__":
    # For the install test, which is no Python script: starts an installed program with a home
    # of its own, closes its dialog, and checks that it ended with 0.
    if sys.argv[1:2] == ["start-and-close"]:
        start_session(accessibility=False)
        close_and_expect_status(*start_converter(sys.argv[2]), what="the installed program")
        print("started and closed: ok")
    else:
        sys.exit("usage: harness.py start-and-close PROGRAM")
