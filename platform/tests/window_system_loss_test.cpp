#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "platform/window_system_failure.h"

namespace {

// Qt's messages of a connection that broke under the running window, as its
// X11 and Wayland plugins give them, and the one line the user reads instead.
TEST(WindowSystemLoss, NamesTheDisplayThatWentAway)
{
    struct Case {
        const char* qtMessage;
        const char* display;
        const char* waylandDisplay;
        std::optional<std::string> line;
    } cases[] = {
        {"The X11 connection broke (error 1). Did the X11 server die?", ":5", nullptr,
         "trisecant: the display \":5\" went away; the window was closed"},
        {"The X11 connection broke: I/O error (code 1)", "remote:10.0", "wayland-0",
         "trisecant: the display \"remote:10.0\" went away; the window was closed"},
        {"The X11 connection broke (error 1). Did the X11 server die?", "", nullptr,
         "trisecant: the X display went away; the window was closed"},
        {"The Wayland connection broke. Did the Wayland compositor die?", ":0", "wayland-1",
         "trisecant: the Wayland display \"wayland-1\" went away; the window was closed"},
        {"The Wayland connection broke. Did the Wayland compositor die?", nullptr, nullptr,
         "trisecant: the Wayland display went away; the window was closed"},
        {"The Wayland connection experienced a fatal error: Protocol error", nullptr, "w",
         "trisecant: the connection to the Wayland display \"w\" failed (Protocol error); the window was closed"},
        // Anything else is not about the display and goes on to Qt's handler.
        {"This plugin does not support propagateSizeHints()", ":0", "wayland-0", std::nullopt},
        {"QXcbConnection: XCB error: 3 (BadWindow)", ":0", nullptr, std::nullopt},
        {"", ":0", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qtMessage);
        EXPECT_EQ(WindowSystemLoss(c.qtMessage, c.display, c.waylandDisplay), c.line);
    }
}

}  // namespace
