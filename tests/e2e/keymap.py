"""Gives keysyms keycodes of their own on the display, so that xdotool finds them in the keymap
instead of mapping each for a moment only (which a slow program may read after the mapping is
gone), and takes them back afterwards.

  keymap.py bind KEYSYM...    prints the keycodes it used
  keymap.py unbind KEYCODE...
"""
import ctypes
import sys

from Xlib import display

# Xlib's own table, as xdotool reads the names: python-xlib's knows neither the currency keysyms
# nor most dead keys.
_libx11 = ctypes.CDLL("libX11.so.6")
_libx11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_libx11.XStringToKeysym.restype = ctypes.c_ulong


def keysym(name):
    sym = _libx11.XStringToKeysym(name.encode())
    if not sym:
        sys.exit(f"keymap.py: no keysym is named {name!r}")
    return sym


def main():
    command, names = sys.argv[1], sys.argv[2:]
    screen = display.Display()
    first = screen.display.info.min_keycode
    count = screen.display.info.max_keycode - first + 1
    if command == "bind":
        syms = [keysym(name) for name in names]
        mapping = screen.get_keyboard_mapping(first, count)
        free = [first + i for i, codes in enumerate(mapping) if not any(codes)]
        if len(free) < len(syms):
            sys.exit("keymap.py: not enough free keycodes")
        used = []
        for sym, code in zip(syms, reversed(free)):
            screen.change_keyboard_mapping(code, [[sym]])
            used.append(code)
        screen.sync()
        # What a client connecting now reads, as the program under test will.
        check = display.Display()
        for name, sym, code in zip(names, syms, used):
            if check.keycode_to_keysym(code, 0) != sym:
                sys.exit(f"keymap.py: keycode {code} did not take {name}")
        print(*used)
    elif command == "unbind":
        for code in names:
            screen.change_keyboard_mapping(int(code), [[0]])
        screen.sync()


if __name__ == "__main__":
    main()
