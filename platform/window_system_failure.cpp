/*
 * Turns the texts of Qt's platform plugins into one line for the user, by looking for known
 * phrases in them. WindowSystemFailure searches a whole list of startup messages and always gives
 * a line, while WindowSystemLoss judges a single message by its beginning and may give nothing.
 * Both name the display from the values passed in, through Named and Quoted, and neither reads the
 * environment itself.
 */
#include "window_system_failure.h"

namespace {

// An empty value counts as unset, like null. Callers check this before Quoted, which must not get
// null because it builds a std::string from the pointer.
bool Named(const char* variable) { return variable && *variable; }

std::string Quoted(const char* name) { return "\"" + std::string(name) + "\""; }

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
    // X11 is tested before Wayland, so its reason wins when the list holds both complaints.
    if (Contains(qtMessages, "could not connect to display")) {
        if (!Named(display))
            return start + "no display is named (the DISPLAY variable is not set)";
        return start + "the display " + Quoted(display) + " cannot be reached";
    }
    if (Contains(qtMessages, "Failed to create wl_display"))
        return start + (Named(waylandDisplay)
                            ? "the Wayland display " + Quoted(waylandDisplay) + " cannot be reached"
                            : std::string("no Wayland display is named (WAYLAND_DISPLAY is not set)"));
    // Anything else: the first thing Qt complained about says most.
    for (const std::string& message : qtMessages)
        if (!message.empty())
            return start + message.substr(0, message.find('\n'));
    // Reached when the list is empty or holds only empty messages.
    return start + "the window system did not start";
}

std::optional<std::string> WindowSystemLoss(const std::string& qtMessage, const char* display,
                                            const char* waylandDisplay)
{
    const std::string closed = "; the window was closed";
    const std::string wayland =
        Named(waylandDisplay) ? "the Wayland display " + Quoted(waylandDisplay) : std::string("the Wayland display");
    // Only the common beginning is compared, as the rest varies: "(error 1)" in one message, ":
    // I/O error" in another.
    if (qtMessage.starts_with("The X11 connection broke"))
        return "trisecant: " + (Named(display) ? "the display " + Quoted(display) : std::string("the X display")) +
               " went away" + closed;
    if (qtMessage.starts_with("The Wayland connection broke"))
        return "trisecant: " + wayland + " went away" + closed;
    // A protocol error, or the socket failed in another way: Qt's reason says which.
    const std::string fatal = "The Wayland connection experienced a fatal error: ";
    // Keeps what follows the prefix up to the first line break, such as "Protocol error". Without
    // a line break the count is larger than what is left, and substr stops at the end.
    if (qtMessage.starts_with(fatal))
        return "trisecant: the connection to " + wayland + " failed (" +
               qtMessage.substr(fatal.size(), qtMessage.find('\n') - fatal.size()) + ")" + closed;
    return std::nullopt;
}
