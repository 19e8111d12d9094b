#include "screen.h"

#include <memory>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QWidget>

#include "exception/exception.h"
#include "keyboard_menu.h"
#include "messages/translated_text.h"

void ShowFormWindow(QWidget* window) { window->show(); }

void ShowMessageBox(QMessageBox* box, const std::function<void()>& dismissed)
{
    std::unique_ptr<QMessageBox>(box)->exec();
    if (dismissed)
        dismissed();
}

void BringIntoView(QWidget*) {}

void ShowContextMenu(const QList<QAction*>& actions, QPoint globalPosition, QWidget* parent, MenuOpenedBy openedBy)
{
    // One menu for the parent, opened again each time: a screen reader
    // presents the items of a menu made anew only the first time
    // (QMenu::exec(actions, ...) makes one for each call).
    auto* menu = parent->findChild<QMenu*>(QStringLiteral("trisecant-context-menu"), Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(parent);
        menu->setObjectName(QStringLiteral("trisecant-context-menu"));
    }
    menu->clear();
    menu->addActions(actions);
    if (openedBy == MenuOpenedBy::Keyboard)
        MakeFirstItemCurrentOnceShown(menu);
    menu->exec(globalPosition);
}

std::optional<std::string> AskSaveFileName(QWidget* parent, const std::string& title, const std::string& filter,
                                           const std::string& defaultSuffix, const std::string& suggested)
{
    // A dialog object rather than QFileDialog::getSaveFileName, which has
    // no default suffix. Overwriting is confirmed unless told otherwise.
    QFileDialog dialog(parent, QString::fromStdString(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromStdString(filter));
    dialog.setDefaultSuffix(QString::fromStdString(defaultSuffix));
    dialog.selectFile(QString::fromStdString(suggested));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        return dialog.selectedFiles().constFirst().toStdString();
    return std::nullopt;
}

void CopyImageToClipboard(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

void WriteImageFile(const QImage& image, const std::string& fileName)
{
    const auto fail = [&fileName](const QString& reason) {
        throw Exception(FillIn(TranslatedText("TImage", "The picture cannot be saved as %1: %2"),
                               {fileName, reason.toStdString()}));
    };
    // Written aside and then put in the file's place: a failure leaves a file
    // that was there as it was.
    QSaveFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        fail(writer.errorString());
    }
    if (!file.commit())
        fail(file.errorString());
}

bool InBrowserPage() { return false; }

void AnnounceInPage(const std::string&) {}

void FinishProgram(const std::function<void()>& finalize) { finalize(); }
