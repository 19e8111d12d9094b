#pragma once

#include <functional>

class QLineEdit;
class QWidget;

// What a screen reader hears while a control's handler runs. A click gives
// each output field a new text at every iteration and changes the plot's
// description as often: told one by one, that is several hundred events on
// the accessibility bus, and Orca drops what comes once more than 100 wait
// in its queue (the click's announcement among them), and takes seconds to
// name the focus after them.
//
// While a hold is in place, nothing that a field or a picture it was told of
// says of itself reaches a screen reader. When the outermost hold ends, each
// such field that has another text than before tells it once, as one change
// from the text it had when the hold met it to the text it has, each such
// picture its description once, and then what was to follow the changes (the
// click's announcement) runs. A field's text, as the handler and the program
// read it, changes at once as before; nothing is repainted before the end.
class AccessibleChangeHold {
public:
    AccessibleChangeHold();
    ~AccessibleChangeHold();
    AccessibleChangeHold(const AccessibleChangeHold&) = delete;
    AccessibleChangeHold& operator=(const AccessibleChangeHold&) = delete;

    // Whether a hold is in place.
    static bool Holding();
    // The field's text is about to change: held when a hold is in place.
    static void FieldChanging(QLineEdit* field);
    // The picture's description has changed: told now, or once when the hold ends.
    static void DescriptionChanged(QWidget* picture);
    // Runs action once the changes are told: at the end of the hold, after
    // the actions asked for before, or at once when no hold is in place.
    static void AfterChanges(std::function<void()> action);
};
