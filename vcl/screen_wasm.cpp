#include "screen.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "exception/exception.h"
#include "messages/translated_text.h"

void ShowFormWindow(QWidget* window)
{
    // The page's canvas is the screen: the form covers it without a frame,
    // and scrolls where the canvas is smaller than its controls.
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->showFullScreen();
}

void ShowMessageBox(QMessageBox* box, const std::function<void()>& dismissed)
{
    // exec() would never return in a page: the box is shown window-modally,
    // and the rest of the work waits for its end.
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, [dismissed](int) {
        if (dismissed)
            dismissed();
    });
    box->open();
}

void ShowContextMenu(const QList<QAction*>& actions, QPoint globalPosition, QWidget* parent)
{
    // QMenu::exec, which Qt's own context menus use, would never return.
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions);
    menu->popup(globalPosition);
}

std::optional<std::string> AskSaveFileName(QWidget*, const std::string&, const std::string&, const std::string&,
                                           const std::string& suggested)
{
    return suggested;
}

void CopyImageToClipboard(const QImage& image)
{
    // Browsers open their clipboard to a page's pictures only in a secure
    // context: a page from https, or from this computer.
    if (!emscripten::val::global("isSecureContext").as<bool>())
        throw Exception(TranslatedText(
            "TImage", "The browser lets a page copy a picture only when the page comes from https or from this "
                      "computer."));
    QGuiApplication::clipboard()->setImage(image);
}

void WriteImageFile(const QImage& image, const std::string& fileName)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw Exception(FillIn(TranslatedText("TImage", "The picture cannot be saved as %1: %2"),
                               {fileName, writer.errorString().toStdString()}));
    QFileDialog::saveFileContent(png, QString::fromStdString(fileName));
}

// --- The site's storage ------------------------------------------------------
// The page keeps the working directory in the browser's storage for its
// folder (web/stored-files.js): read in before the program starts, and after
// a click the bytes it appended are added to the stored files in one
// transaction, which stores all of them or none. When that fails, the page
// has put the files back as they were before the click.

namespace {

std::function<void(const std::string&)> reportFailure;

std::string InUsersLanguage(const std::string& errorName)
{
    if (errorName == "QuotaExceededError")
        return TranslatedText("StoredFiles", "the browser's storage for this page is full");
    return FillIn(TranslatedText("StoredFiles", "the browser does not let this page store files (%1)"), {errorName});
}

// Called by the page when a store has ended: with the name of the error (a
// DOMException's, as "QuotaExceededError") and of the first file not stored,
// or two empty names.
void FilesStored(const std::string& errorName, const std::string& fileName)
{
    if (!errorName.empty() && reportFailure)
        reportFailure(FillIn(TranslatedText("ResultFile", "Cannot write to %1"), {fileName}) + ": " +
                      InUsersLanguage(errorName));
}

}  // namespace

EMSCRIPTEN_BINDINGS(stored_files) { emscripten::function("trisecantFilesStored", &FilesStored); }

void StoreWrittenFiles(const std::function<void(const std::string& message)>& failed)
{
    reportFailure = failed;
    emscripten::val::module_property("trisecantStoreFiles")();
}

void TranslatePageControls()
{
    const auto showTexts = emscripten::val::module_property("trisecantTranslatePage");
    if (showTexts.isUndefined())
        return;
    emscripten::val texts = emscripten::val::object();
    texts.set("download", TranslatedText("Page", "Download result.txt"));
    texts.set("remove", TranslatedText("Page", "Delete result.txt"));
    texts.set("question", TranslatedText("Page", "Empty result.txt? Every block in it is then lost."));
    texts.set("notKept", TranslatedText("Page", "This browser may clear result.txt with the site's data when it needs "
                                                "room: download what you want to keep."));
    texts.set("updateReady", TranslatedText("Page", "A new version of this page is ready."));
    texts.set("takeUpdate", TranslatedText("Page", "Use the new version"));
    showTexts(texts);
}

void FinishProgram(const std::function<void()>&) {}
