// SPDX-License-Identifier: MIT
// Copyright (c) 2026 Kestrovane

// Starts a program and reports how long it took until its window of a given title was mapped,
// and the program's memory shortly after: resident, and the part of it that is the program's own
// (private pages, not the shared libraries' and fonts' that every GTK program maps). Run on an X
// display without a window manager, where a top-level window is mapped directly on the root.
//
//   mapwait TITLE PROGRAM [ARGUMENTS...]   prints "MILLISECONDS RESIDENT_KIB PRIVATE_KIB"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

struct Memory
{
    long residentKib = 0;
    long privateKib = 0;
};

Memory MemoryOf(pid_t pid)
{
    Memory memory;
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line))
    {
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string field = line.substr(0, colon);
        const long kib = std::atol(line.c_str() + colon + 1);
        if (field == "Rss")
            memory.residentKib = kib;
        else if (field == "Private_Clean" || field == "Private_Dirty")
            memory.privateKib += kib;
    }
    return memory;
}

bool HasTitle(Display* display, Window window, const char* title)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0)
    {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    double elapsed = -1;
    while (elapsed < 0)
    {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && HasTitle(display, event.xmap.window, argv[1]))
        {
            elapsed =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        }
    }
    // Let it settle: the first paint follows the map.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const Memory memory = MemoryOf(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.2f %ld %ld\n", elapsed, memory.residentKib, memory.privateKib);
    XCloseDisplay(display);
    return 0;
}
