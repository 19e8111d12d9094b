#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "classes.h"
#include "controls.h"
#include "exception/exception.h"
#include "form_description.h"
#include "messages/translated_text.h"

class QWidget;
class FormWindow;
class AnnouncementView;

// The handlers a form class publishes, by name, for its description to bind.
using PublishedMethods = std::map<std::string, TNotifyEvent>;

// A top-level window built from a form description. The client area scrolls
// in both directions when the controls reach past the window.
class TForm : public TComponent {
public:
    TForm(TComponent* Owner, const FormDescription& description, const PublishedMethods& methods);
    ~TForm() override;

    void Show();
    void Close();
    bool Visible() const;

    // Says the text once to a screen reader, wherever the focus is, when
    // the handler that asks for it ends (announcement.h).
    void Announce(const std::string& Text);

    // Called after the user or the program closed the window.
    std::function<void()> OnClosed;

    QWidget* Window() const;

protected:
    // The control of that name created from the description, as a T;
    // raises Exception when there is none of that kind.
    template <class T>
    T* Published(const std::string& name) const
    {
        if (auto* control = dynamic_cast<T*>(FindComponent(name)))
            return control;
        throw Exception(FillIn(TranslatedText("TForm", "Field %1 does not have a corresponding component"), {name}));
    }

private:
    void CreateControl(const FormDescription& form, const ControlDescription& control, const PublishedMethods& methods);

    std::unique_ptr<FormWindow> window_;
    QWidget* client_;
    AnnouncementView* announcement_ = nullptr;  // none in a browser page (platform/screen.h)
};
