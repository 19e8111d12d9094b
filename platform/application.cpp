#include "application.h"

#include <cstdio>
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
    if (!QApplication::instance())
        qtApplication_ = std::make_unique<QApplication>(qtArgc, qtArgv);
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
