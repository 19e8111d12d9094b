#include "application.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QtGlobal>
#if QT_CONFIG(thread)
#include <QThreadPool>
#endif
#include <QTimer>
#include <QWidget>

#include "field_number.h"
#include "languages/translations.h"
#include "platform/screen.h"
#include "platform/window_system_failure.h"
#include "resources/resources.h"

namespace {

// The program reads no command line: Qt gets a fixed one with the name only.
int qtArgc = 1;
char qtProgramName[] = "trisecant";
char* qtArgv[] = {qtProgramName, nullptr};

// Qt ends the process with abort() when it cannot bring up the window system
// (no display, no usable platform plugin). While the application object is
// being made, Qt's messages are held back: if it fails, the user reads one
// line saying why, and the program ends with 0 as after any error of
// start-up; if it succeeds, the messages go on to Qt's own handler.
QtMessageHandler qtMessageHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>> heldMessages;

void StartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    heldMessages.emplace_back(type, message);
    if (type != QtFatalMsg)
        return;
    std::vector<std::string> texts;
    for (const auto& held : heldMessages)
        texts.push_back(held.second.toStdString());
    std::fprintf(stderr, "%s\n",
                 WindowSystemFailure(texts, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")).c_str());
    std::exit(0);
}

void PassOnHeldMessages()
{
    for (const auto& [type, message] : heldMessages)
        qt_message_output(type, QMessageLogContext(), message);
    heldMessages.clear();
}

// When the X server or the Wayland compositor goes away under the window, Qt
// says so and ends the process itself: exit(1) from inside the message loop
// on X11, _exit(1) on Wayland, perhaps from its reader thread. The user reads
// one line about it in place of Qt's, and the process ends here, at once and
// with a code that is not 0, the same on both. Nothing is left to save: every
// block of result.txt was handed to the system at the end of its click.
constexpr int WindowSystemLostExitCode = 1;
std::once_flag windowSystemLost;

void RunningMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const auto line = WindowSystemLoss(message.toStdString(), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (line)
        // A second thread with the same news waits here until the first has ended the process.
        std::call_once(windowSystemLost, [&] {
            std::fprintf(stderr, "%s\n", line->c_str());
            std::_Exit(WindowSystemLostExitCode);
        });
    qtMessageHandler(type, context, message);
}

// Calls then once the window's first paint is done (with the flush that
// puts it on the screen), from the message loop.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
};

void AfterFirstPaint(QWidget* window, std::function<void()> then) { new FirstPaintWatcher(window, std::move(then)); }

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() { Finalize(); }

void TApplication::Finalize()
{
    // Forms hold widgets: they go before the Qt application object.
    DestroyComponents();
    mainForm_ = nullptr;
    qtApplication_.reset();
}

void TApplication::Initialize()
{
    if (!QApplication::instance()) {
        qtMessageHandler = qInstallMessageHandler(StartupMessage);
        qtApplication_ = std::make_unique<QApplication>(qtArgc, qtArgv);
#ifdef TRISECANT_APP_ID
        // Wayland compositors find the desktop entry, and its icon, by this name.
        QGuiApplication::setDesktopFileName(TRISECANT_APP_ID);
#endif
        qInstallMessageHandler(qtMessageHandler);
        PassOnHeldMessages();
        qInstallMessageHandler(RunningMessage);
        // Qt spreads a fill of many lines (the scroll bars' gradients) over
        // its global thread pool, which would start a thread for every core
        // at the first paint. One thread serves the window's small fills.
        // (A Qt without threads, a browser's, fills on its one thread.)
#if QT_CONFIG(thread)
        QThreadPool::globalInstance()->setMaxThreadCount(1);
#endif
    }
    InstallTranslations();
    // Every size, so that the system can choose the one it shows at its
    // scale: pixels as they are, with nothing to decode at start-up, and
    // kept in the format in which the X11 platform hands them on.
    icon_ = QIcon();
    for (const IconPicture& picture : FindIconPictures("MAINICON"))
        icon_.addPixmap(QPixmap::fromImage(
            QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size, QImage::Format_ARGB32),
            Qt::NoFormatConversion));
    GiveTheIcon();
}

void TApplication::GiveTheIcon()
{
    if (!icon_.isNull())
        QApplication::setWindowIcon(icon_);
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    // The X11 platform hands every size of a window's icon to the X server,
    // and twice while it makes the window: the main window is made without
    // it and gets it, with the other windows, just after its first picture,
    // which the icon would delay.
    QApplication::setWindowIcon(QIcon());
    AfterFirstPaint(mainForm_->Window(), [this] { GiveTheIcon(); });
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::FormClosed(TForm* form)
{
    if (form == mainForm_)
        QApplication::quit();
}

void TApplication::ShowException(const Exception& E, const std::function<void()>& dismissed)
{
    if (!QApplication::instance()) {
        std::fprintf(stderr, "%s\n", E.Message.c_str());
        if (dismissed)
            dismissed();
        return;
    }
    ShowMessageBox(new QMessageBox(QMessageBox::Critical, QApplication::applicationName(),
                                   QString::fromStdString(E.Message), QMessageBox::Ok,
                                   mainForm_ && mainForm_->Visible() ? mainForm_->Window() : nullptr),
                   dismissed);
}

void TApplication::DispatchEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const EFieldConvertError& e) {
        ShowFieldError(e);
    } catch (const Exception& e) {
        ShowException(e);
    } catch (...) {
        // As at the entry: anything that is not an Exception has no message
        // of ours to show.
        ShowException(Exception(""));
    }
    if (AfterEvent)
        AfterEvent([this](const std::string& message) { ShowException(Exception(message)); });
}

void TApplication::ShowFieldError(const EFieldConvertError& E)
{
    // Back in the field, with its text selected, so that typing replaces it.
    // Selected first, and unannounced: a screen reader says the field's text
    // and that it is selected once, with the focus; told as a change of its
    // own, Orca said the text before the window and the field and again with
    // them.
    TEdit* field = &E.Field;
    ShowException(E, [field] {
        field->SelectAll();
        field->SetFocus();
    });
}

// Never destroyed by the exit handlers: the start-up code finalizes it once
// the message loop has returned. An exit() from inside the loop (Qt's X11
// plugin calls it when its connection breaks) thus leaves the widgets and the
// Qt application object, which the loop is still using, alone.
TApplication* Application = new TApplication;

bool TApplication::InBrowserPage() const { return ::InBrowserPage(); }
