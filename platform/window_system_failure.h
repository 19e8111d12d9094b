#pragma once

#include <optional>
#include <string>
#include <vector>

// What to tell the user, in one line, when the window system cannot be
// brought up: Qt's own messages (the platform plugin's complaints, then its
// advice to reinstall) are read and turned into the reason that applies.
// display is the DISPLAY variable's value, null when it is not set;
// waylandDisplay likewise WAYLAND_DISPLAY.
std::string WindowSystemFailure(const std::vector<std::string>& qtMessages, const char* display,
                                const char* waylandDisplay);

// What to tell the user, in one line, when the connection to the window
// system breaks under the running window (the X server or the Wayland
// compositor ended): read from the message with which Qt's platform plugin
// reports it, naming the display. Nothing for any other message.
std::optional<std::string> WindowSystemLoss(const std::string& qtMessage, const char* display,
                                            const char* waylandDisplay);
