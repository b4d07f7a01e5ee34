// Starts a program and reports how long it took until its window of a given title was mapped,
// and the program's resident memory shortly after. Run on an X display without a window manager,
// where a top-level window is mapped directly on the root.
//
//   mapwait TITLE PROGRAM [ARGUMENTS...]   prints "MILLISECONDS RESIDENT_KIB"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

long ResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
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
    const long resident = ResidentKib(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.2f %ld\n", elapsed, resident);
    XCloseDisplay(display);
    return 0;
}
