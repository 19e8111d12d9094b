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
#include <filesystem>
#include <map>
#include <system_error>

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
// The page keeps the working directory in the browser's storage for the site
// (IDBFS, mounted and read in before the program starts). Writes land in
// memory; FS.syncfs stores every changed file, each whole, in one
// transaction of IndexedDB, which either stores all of them or none.

namespace {

using Sizes = std::map<std::string, std::uintmax_t>;

// The regular files of the working directory and their sizes.
Sizes FileSizes()
{
    Sizes sizes;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(".", error))
        if (entry.is_regular_file(error))
            sizes[entry.path().filename().string()] = entry.file_size(error);
    return sizes;
}

// As they were stored last: read at start-up, which comes after the page has
// read the storage in.
Sizes storedSizes = FileSizes();
bool storing = false;
bool storeAgain = false;
std::function<void(const std::string&)> reportFailure;

std::string InUsersLanguage(const std::string& errorName)
{
    if (errorName == "QuotaExceededError")
        return TranslatedText("StoredFiles", "the browser's storage for this page is full");
    return FillIn(TranslatedText("StoredFiles", "the browser does not let this page store files (%1)"), {errorName});
}

// Every file that grew since it was stored last goes back to its stored
// size, a new file goes; names the first of them.
std::string PutBack()
{
    std::string first;
    std::error_code error;
    for (const auto& [name, size] : FileSizes()) {
        const auto stored = storedSizes.find(name);
        if (stored != storedSizes.end() && size <= stored->second)
            continue;
        if (stored == storedSizes.end())
            std::filesystem::remove(name, error);
        else
            std::filesystem::resize_file(name, stored->second, error);
        if (first.empty())
            first = name;
    }
    return first;
}

void StartStoring();

// Called by the page when FS.syncfs has ended: with the name of the error
// (a DOMException's, as "QuotaExceededError"), or an empty one.
void FilesStored(const std::string& errorName)
{
    storing = false;
    if (errorName.empty()) {
        storedSizes = FileSizes();
    } else {
        const std::string name = PutBack();
        if (reportFailure && !name.empty())
            reportFailure(FillIn(TranslatedText("ResultFile", "Cannot write to %1"), {name}) + ": " +
                          InUsersLanguage(errorName));
    }
    if (storeAgain)
        StartStoring();
}

void StartStoring()
{
    storeAgain = false;
    storing = true;
    emscripten::val::module_property("trisecantStoreFiles")();
}

}  // namespace

EMSCRIPTEN_BINDINGS(stored_files) { emscripten::function("trisecantFilesStored", &FilesStored); }

void StoreWrittenFiles(const std::function<void(const std::string& message)>& failed)
{
    reportFailure = failed;
    if (FileSizes() == storedSizes && !storing)
        return;
    if (storing)
        storeAgain = true;
    else
        StartStoring();
}

void TranslatePageControls()
{
    const auto showTexts = emscripten::val::module_property("trisecantTranslatePage");
    if (showTexts.isUndefined())
        return;
    showTexts(TranslatedText("Page", "Download result.txt"), TranslatedText("Page", "Delete result.txt"),
              TranslatedText("Page", "Empty result.txt? Every block in it is then lost."));
}

void FinishProgram(const std::function<void()>&) {}
