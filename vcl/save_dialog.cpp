/*
 * Takes a file name from the installed source or else from a modal Qt dialog, and treats both
 * answers alike: a name that is not empty goes into FileName. The source is shared by all dialog
 * objects and stays until it is replaced.
 */
#include "save_dialog.h"

#include <QFileDialog>
#include <QStringList>

#include "controls.h"

namespace {

TSaveDialog::NameSource nameSource;

}  // namespace

void TSaveDialog::SetNameSource(NameSource source) { nameSource = std::move(source); }

bool TSaveDialog::Execute(const TControl* owner)
{
    std::optional<std::string> chosen;
    if (nameSource) {
        chosen = nameSource(*this);
    } else {
        // A dialog object rather than QFileDialog::getSaveFileName, which has
        // no default suffix. Overwriting is confirmed unless told otherwise.
        QFileDialog dialog(owner ? owner->Widget()->window() : nullptr, QString::fromStdString(Title));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(QString::fromStdString(Filter));
        // With "png", a typed "picture" comes back as "picture.png".
        dialog.setDefaultSuffix(QString::fromStdString(DefaultExt));
        dialog.selectFile(QString::fromStdString(FileName));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst().toStdString();
    }
    // After a Cancel or an empty name FileName is left alone, so it still holds the suggestion.
    if (!chosen || chosen->empty())
        return false;
    FileName = *chosen;
    return true;
}
