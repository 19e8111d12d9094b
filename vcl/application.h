#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QIcon>

#include "classes.h"
#include "exception/exception.h"
#include "forms.h"

class QApplication;
class EFieldConvertError;

// The process's application object: it owns the forms, runs the message loop
// and shows errors. The first form created is the main window; closing it
// ends the message loop.
class TApplication : public TComponent, public TEventDispatcher {
public:
    TApplication();
    ~TApplication() override;

    // Brings up the window system connection (unless one exists already),
    // the application icon and the translations of the user's language.
    void Initialize();

    // Creates a form of class T owned by the application and sets reference.
    template <class T>
    void CreateForm(T*& reference)
    {
        T* form = new T(this);
        reference = form;
        if (!mainForm_)
            mainForm_ = form;
        form->OnClosed = [this, form] { FormClosed(form); };
    }

    // Whether the program runs in a browser page, which keeps the files it
    // writes in the site's storage, in no folder of the user's.
    bool InBrowserPage() const;

    // Shows the main window and processes messages until it is closed. The
    // main window gets the icon once it has been drawn first.
    void Run();

    // A modal box with the exception's message; dismissed is called once
    // the user has closed it. On a desktop this returns only then; in a
    // browser, which cannot wait, at once (platform/screen.h).
    void ShowException(const Exception& E, const std::function<void()>& dismissed = {});

    // Runs an event handler; an exception that leaves it is shown, and the
    // message loop goes on. As at the program's entry, an Exception is shown
    // with its message and anything else with an empty one. After the
    // conversion error of a field's text (field_number.h), whose message
    // names the field, the field has the focus with its text selected.
    void DispatchEvent(const std::function<void()>& handler) override;

    // Called after every event handler, with the way to report a failure;
    // the program puts here what must follow each handler (in a browser,
    // the storing of the files it wrote). A failure is shown like the
    // handler's own errors.
    std::function<void(const std::function<void(const std::string& message)>& failed)> AfterEvent;

    TForm* MainForm() const { return mainForm_; }

    // Exit processing: frees the forms, then the Qt application object. The
    // start-up code calls it once the message loop has returned.
    void Finalize();

private:
    void FormClosed(TForm* form);
    void GiveTheIcon();
    void ShowFieldError(const EFieldConvertError& E);

    std::unique_ptr<QApplication> qtApplication_;
    QIcon icon_;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;
