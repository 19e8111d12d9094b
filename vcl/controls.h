#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "classes.h"
#include "colors.h"

class QWidget;
class QLineEdit;
class QPushButton;
class QImage;
class ImageView;

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A control on a form. The Qt widget belongs to the form's widget tree; the
// control only refers to it.
class TControl : public TComponent {
public:
    TControl(TComponent* Owner, QWidget* widget);

    virtual std::string GetText() const { return {}; }
    virtual void SetText(const std::string&) {}

    // The tooltip, which a screen reader also reads as the description.
    std::string GetHint() const { return hint_; }
    virtual void SetHint(const std::string& Hint);
    // What a screen reader calls the control.
    std::string GetAccessibleName() const { return accessibleName_; }
    virtual void SetAccessibleName(const std::string& Name);
    // What a screen reader reads as the description in place of the hint,
    // which the tooltip keeps; SetHint makes it the hint again.
    void SetAccessibleDescription(const std::string& Description);

    QWidget* Widget() const { return widget_; }

protected:
    void SetWidget(QWidget* widget) { widget_ = widget; }
    // Runs an event handler of this control through the dispatcher that owns
    // it (classes.h), which shows what leaves it; a control that no
    // dispatcher owns runs it as it is.
    void Dispatch(const std::function<void()>& handler) const;

private:
    QWidget* widget_;
    std::string hint_;
    std::string accessibleName_;
};

// One-line text field. Its tooltip shows the field's name, the hint and the
// whole text, which may be wider than the field.
class TEdit : public TControl {
public:
    TEdit(TComponent* Owner, QWidget* parent);

    std::string GetText() const override;
    void SetText(const std::string& Text) override;
    void SetHint(const std::string& Hint) override;
    void SetAccessibleName(const std::string& Name) override;

    // The name a person sees first in the tooltip: the accessible name and
    // the control's own, as in "P2 y (Edit4)".
    std::string DisplayName() const;

    // Gives the field the keyboard focus, and its window the activation.
    void SetFocus();
    // Selects the whole text without telling a screen reader of the change:
    // when the field takes the focus, or has it, the reader is told its text
    // and that it is selected with the focus (field_widget.h).
    void SelectAll();

private:
    void UpdateToolTipHead();
    void UpdateToolTip();

    QLineEdit* edit_;
    QString toolTipHead_;  // the name and the hint, above the text
};

// Push button. Activating it (the mouse, or with the focus Space, Return or
// the keypad's Enter) calls OnClick with the button as sender; an exception
// that leaves the handler is shown by the application.
class TButton : public TControl {
public:
    TButton(TComponent* Owner, QWidget* parent);
    std::string GetText() const override;
    void SetText(const std::string& Caption) override;

    TNotifyEvent OnClick;

private:
    QPushButton* button_;
};

// Drawing surface of an image: single pixels, with the origin at the upper
// left and Y growing downward. Pixels off the surface are ignored.
class TCanvas {
public:
    TCanvas(QImage& surface, QWidget& view) : surface_(surface), view_(view) {}

    void SetPixel(int X, int Y, TColor Color);
    // The colour at (X, Y), or clNone off the surface.
    TColor GetPixel(int X, int Y) const;

private:
    QImage& surface_;
    QWidget& view_;
};

// Picture area with a surface of its own size, white until drawn on. It takes
// the focus from the keyboard only, after the form's tab stops; a screen
// reader meets it as an image.
class TImage : public TControl {
public:
    TImage(TComponent* Owner, QWidget* parent, int width, int height);
    ~TImage() override;

    TCanvas* GetCanvas() { return canvas_.get(); }

    // The surface, every pixel as it is, onto the clipboard as an image.
    void CopyToClipboard() const;
    // The surface as a PNG file; raises Exception when it cannot be written.
    void SaveToFile(const std::string& FileName) const;

    // An entry of the menu that the right mouse button opens over the image,
    // after the entries added before. The handler runs like a button's. A
    // ShortCut (as "Ctrl+K") runs it too, anywhere in the image's window,
    // before the key's own meaning in a field there; the menu shows it.
    void AddPopupMenuItem(const std::string& Caption, TNotifyEvent OnClick, const std::string& ShortCut = {});

    // The tooltip for the pixel (X, Y) under the pointer; none when empty.
    std::function<std::string(int X, int Y)> PointHint;

    // The description a screen reader reads, made when it asks, so that a
    // description that follows the drawing costs nothing while nobody reads
    // it; the hint when empty. DescriptionChanged tells a screen reader that
    // is listening that it has changed: in a control's handler once, as the
    // handler ends (accessible_changes.h).
    std::function<std::string()> DescriptionSource;
    void DescriptionChanged() const;

private:
    std::unique_ptr<QImage> surface_;
    std::unique_ptr<TCanvas> canvas_;
    ImageView* view_;
};
