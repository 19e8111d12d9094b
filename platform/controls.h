#pragma once

#include <functional>
#include <memory>
#include <string>

#include "classes.h"
#include "colors.h"

class QWidget;
class QLineEdit;
class QPushButton;
class QImage;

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
    void SetAccessibleName(const std::string& Name);

    QWidget* Widget() const { return widget_; }

protected:
    void SetWidget(QWidget* widget) { widget_ = widget; }

private:
    QWidget* widget_;
    std::string hint_;
};

// One-line text field. Its tooltip shows the hint and the whole text, which
// may be wider than the field.
class TEdit : public TControl {
public:
    TEdit(TComponent* Owner, QWidget* parent);
    std::string GetText() const override;
    void SetText(const std::string& Text) override;
    void SetHint(const std::string& Hint) override;

private:
    void UpdateToolTip();

    QLineEdit* edit_;
};

// Push button. Activating it calls OnClick with the button as sender; an
// exception that leaves the handler is shown by the application.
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

// Picture area with a surface of its own size, white until drawn on.
class TImage : public TControl {
public:
    TImage(TComponent* Owner, QWidget* parent, int width, int height);
    ~TImage() override;

    TCanvas* GetCanvas() { return canvas_.get(); }

private:
    std::unique_ptr<QImage> surface_;
    std::unique_ptr<TCanvas> canvas_;
};
