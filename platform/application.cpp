#include "application.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

#include "resources.h"

namespace {

// The program reads no command line: Qt gets a fixed one with the name only.
int qtArgc = 1;
char qtProgramName[] = "trisecant";
char* qtArgv[] = {qtProgramName, nullptr};

// Qt ends the process with abort() when it cannot bring up the window system
// (no display, no usable platform plugin). While the application object is
// being initialized, that is shown like any error of start-up, through the
// display that exists without a window system, and the program ends with 0.
QtMessageHandler qtMessageHandler = nullptr;

void StartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qtMessageHandler)
        qtMessageHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg)
        std::exit(0);
}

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
        qInstallMessageHandler(qtMessageHandler);
    }
    if (const char* const* icon = FindIconResource("MAINICON"))
        QApplication::setWindowIcon(QIcon(QPixmap(icon)));
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::FormClosed(TForm* form)
{
    if (form == mainForm_)
        QApplication::quit();
}

void TApplication::ShowException(const Exception& E)
{
    if (!QApplication::instance()) {
        std::fprintf(stderr, "%s\n", E.Message.c_str());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    QString::fromStdString(E.Message), QMessageBox::Ok);
    box.exec();
}

void TApplication::DispatchEvent(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::exception& e) {
        ShowException(Exception(e.what()));
    } catch (...) {
        ShowException(Exception(""));
    }
}

TApplication* Application = [] {
    static TApplication application;
    return &application;
}();
