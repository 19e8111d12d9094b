// Asks the window of the given id to close the way a window manager does
// (wm_delete.h).
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>

#include "wm_delete.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const bool sent = SendWmDelete(display, window);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
