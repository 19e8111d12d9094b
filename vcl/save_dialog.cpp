/*
 * Takes a file name from the installed name source or, without one, from the platform's dialog,
 * and stores it in FileName.
 */
#include "save_dialog.h"

#include <QWidget>

#include "controls.h"
#include "platform/screen.h"

namespace {

TSaveDialog::NameSource nameSource;

}  // namespace

void TSaveDialog::SetNameSource(NameSource source) { nameSource = std::move(source); }

bool TSaveDialog::Execute(const TControl* owner) { return Execute(owner ? owner->Widget()->window() : nullptr); }

bool TSaveDialog::Execute(QWidget* window)
{
    std::optional<std::string> chosen;
    if (nameSource) {
        chosen = nameSource(*this);
    } else {
        chosen = AskSaveFileName(window, Title, Filter, DefaultExt, FileName);
    }
    // Neither a missing nor an empty name counts as a choice, and neither is stored.
    if (!chosen || chosen->empty())
        return false;
    FileName = *chosen;
    return true;
}
