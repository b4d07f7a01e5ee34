// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Gives keysyms keycodes of their own on the display, and takes them back: what the GUI tests
// and the end-to-end tests both do before they type a character that the keyboard map lacks.
// A key sent for a keysym mapped for a moment only would be looked up by a slow program after
// the mapping is gone, so the mapping stays until the test takes it back.
//
//   keysyms bind NAME...      binds each keysym (by its X name) to a free keycode; prints them
//   keysyms unbind CODE...    leaves those keycodes free again

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

int Bind(Display* display, int count, char** names)
{
    std::vector<KeySym> keysyms;
    for (int i = 0; i < count; ++i)
    {
        const KeySym keysym = XStringToKeysym(names[i]);
        if (keysym == NoSymbol)
        {
            std::fprintf(stderr, "keysyms: no keysym is named '%s'\n", names[i]);
            return 2;
        }
        keysyms.push_back(keysym);
    }
    int minCode = 0, maxCode = 0, perCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    KeySym* map = XGetKeyboardMapping(display, minCode, maxCode - minCode + 1, &perCode);
    std::vector<int> codes;
    // Keycodes with no keysym at all are free; the highest ones usually are.
    for (int code = maxCode; code >= minCode && codes.size() < keysyms.size(); --code)
    {
        const KeySym* syms = map + (code - minCode) * perCode;
        bool free = true;
        for (int i = 0; i < perCode; ++i)
            free = free && syms[i] == NoSymbol;
        if (free)
            codes.push_back(code);
    }
    XFree(map);
    if (codes.size() < keysyms.size())
    {
        std::fprintf(stderr, "keysyms: not enough free keycodes\n");
        return 1;
    }
    for (size_t i = 0; i < keysyms.size(); ++i)
        XChangeKeyboardMapping(display, codes[i], 1, &keysyms[i], 1);
    XSync(display, False);
    for (size_t i = 0; i < codes.size(); ++i)
        std::printf(i ? " %d" : "%d", codes[i]);
    std::printf("\n");
    return 0;
}

int Unbind(Display* display, int count, char** codes)
{
    KeySym none = NoSymbol;
    for (int i = 0; i < count; ++i)
        XChangeKeyboardMapping(display, std::atoi(codes[i]), 1, &none, 1);
    XSync(display, False);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (std::strcmp(argv[1], "bind") != 0 && std::strcmp(argv[1], "unbind") != 0))
    {
        std::fprintf(stderr, "usage: keysyms bind NAME... | keysyms unbind CODE...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "keysyms: no X display\n");
        return 1;
    }
    const int status = std::strcmp(argv[1], "bind") == 0 ? Bind(display, argc - 2, argv + 2)
                                                         : Unbind(display, argc - 2, argv + 2);
    XCloseDisplay(display);
    return status;
}
