#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;
class TControl;

// The platform's dialog for the name of a file to save to: it lists the files
// of its filter, adds the default extension to a name typed without one, and
// asks before a file that exists is replaced.
class TSaveDialog {
public:
    std::string Title;
    std::string Filter;      // as "PNG images (*.png)"
    std::string DefaultExt;  // without the dot, as "png"
    std::string FileName;    // suggested before Execute, chosen after it

    // Shows the dialog over the control's window and waits for the user;
    // true when a name was chosen. A browser asks where its download goes
    // by itself: there the suggested name is chosen (platform/screen.h).
    bool Execute(const TControl* owner);
    // The same over a window of the program's own that is no form's control.
    bool Execute(QWidget* window);

    // Where Execute takes its answer from instead of a person at the modal
    // dialog, for tests: the chosen name, or nothing for Cancel. An empty
    // source brings back the dialog.
    using NameSource = std::function<std::optional<std::string>(const TSaveDialog&)>;
    static void SetNameSource(NameSource source);
};
