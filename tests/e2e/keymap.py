"""Gives keysyms keycodes of their own on the display, so that xdotool finds them in the keymap
instead of mapping each for a moment only (which a slow program may read after the mapping is
gone), and takes them back afterwards.

  keymap.py bind KEYSYM...    prints the keycodes it used
  keymap.py unbind KEYCODE...
"""
import sys

from Xlib import XK, display


def main():
    command, names = sys.argv[1], sys.argv[2:]
    screen = display.Display()
    first = screen.display.info.min_keycode
    count = screen.display.info.max_keycode - first + 1
    if command == "bind":
        mapping = screen.get_keyboard_mapping(first, count)
        free = [first + i for i, syms in enumerate(mapping) if not any(syms)]
        used = []
        for name, code in zip(names, reversed(free)):
            screen.change_keyboard_mapping(code, [[XK.string_to_keysym(name)]])
            used.append(code)
        screen.sync()
        print(*used)
    elif command == "unbind":
        for code in names:
            screen.change_keyboard_mapping(int(code), [[0]])
        screen.sync()


if __name__ == "__main__":
    main()
