/*
 * Turns the messages Qt gave before failing to start into one line for the user. Known X11 and
 * Wayland failures are recognized by parts of Qt's wording; otherwise the first line of the first
 * non-empty message is used.
 */
#include "window_system_failure.h"

namespace {

// Null and empty both count as not set, and a null pointer never reaches the string operations
// below.
bool Named(const char* variable) { return variable && *variable; }

bool Contains(const std::vector<std::string>& messages, const std::string& part)
{
    for (const std::string& message : messages)
        if (message.find(part) != std::string::npos)
            return true;
    return false;
}

}  // namespace

std::string WindowSystemFailure(const std::vector<std::string>& qtMessages, const char* display,
                                const char* waylandDisplay)
{
    const std::string start = "trisecant: cannot open a window: ";
    // Tested before Wayland, so the X11 display is reported when both messages are present.
    if (Contains(qtMessages, "could not connect to display")) {
        if (!Named(display))
            return start + "no display is named (the DISPLAY variable is not set)";
        return start + "the display \"" + display + "\" cannot be reached";
    }
    if (Contains(qtMessages, "Failed to create wl_display"))
        return start + (Named(waylandDisplay)
                            ? "the Wayland display \"" + std::string(waylandDisplay) + "\" cannot be reached"
                            : std::string("no Wayland display is named (WAYLAND_DISPLAY is not set)"));
    // Anything else: the first thing Qt complained about says most.
    for (const std::string& message : qtMessages)
        if (!message.empty())
            return start + message.substr(0, message.find('\n'));
    return start + "the window system did not start";
}
