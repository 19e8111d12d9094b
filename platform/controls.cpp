/*
 * Puts form controls on top of Qt widgets: a control creates its widget under the given parent,
 * passes calls on to it and receives its signals through lambdas that hold the control's address.
 * Clicks go through the application's DispatchEvent. An image draws into an off-screen surface
 * through its canvas, and the view copies that surface to the screen when Qt asks for a repaint.
 */
#include "controls.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "application.h"
#include "qt_colors.h"

namespace {

// Shows the image's surface; it never takes the focus.
class ImageView : public QWidget {
public:
    ImageView(QWidget* parent, const QImage& surface) : QWidget(parent), surface_(surface)
    {
        setFocusPolicy(Qt::NoFocus);
        // Qt then does not clear the background first; paintEvent has to cover the area itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, surface_);
    }

private:
    // Not a copy: the surface must exist for as long as the view can paint.
    const QImage& surface_;
};

}  // namespace

TControl::TControl(TComponent* Owner, QWidget* widget) : TComponent(Owner), widget_(widget) {}

void TControl::SetHint(const std::string& Hint)
{
    hint_ = Hint;
    widget_->setToolTip(QString::fromStdString(Hint));
    widget_->setAccessibleDescription(QString::fromStdString(Hint));
}

void TControl::SetAccessibleName(const std::string& Name) { widget_->setAccessibleName(QString::fromStdString(Name)); }

TEdit::TEdit(TComponent* Owner, QWidget* parent)
    : TControl(Owner, new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(Widget()))
{
    edit_->setFocusPolicy(Qt::StrongFocus);
    // Typed or set, the tooltip follows the text.
    QObject::connect(edit_, &QLineEdit::textChanged, [this] { UpdateToolTip(); });
}

void TEdit::SetHint(const std::string& Hint)
{
    // The base sets the tooltip to the hint alone, so it has to be rebuilt with the text
    // afterwards.
    TControl::SetHint(Hint);
    UpdateToolTip();
}

void TEdit::UpdateToolTip()
{
    // Hint "Start" and text "1,5" give two lines; if either is empty, the other stands without a
    // line break.
    QString tip = QString::fromStdString(GetHint());
    if (!edit_->text().isEmpty())
        tip += (tip.isEmpty() ? "" : "\n") + edit_->text();
    edit_->setToolTip(tip);
}

std::string TEdit::GetText() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& Text)
{
    edit_->setText(QString::fromStdString(Text));
    // Show the beginning of a text too long for the field, not its end.
    edit_->setCursorPosition(0);
}

TButton::TButton(TComponent* Owner, QWidget* parent)
    : TControl(Owner, new QPushButton(parent)), button_(static_cast<QPushButton*>(Widget()))
{
    button_->setFocusPolicy(Qt::StrongFocus);
    // OnClick is looked up at each click, so it can be assigned or replaced after construction.
    // DispatchEvent catches what the handler throws before it can reach Qt's event loop.
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (OnClick)
            Application->DispatchEvent([this] { OnClick(this); });
    });
}

std::string TButton::GetText() const { return button_->text().toStdString(); }

void TButton::SetText(const std::string& Caption) { button_->setText(QString::fromStdString(Caption)); }

void TCanvas::SetPixel(int X, int Y, TColor Color)
{
    if (X < 0 || Y < 0 || X >= surface_.width() || Y >= surface_.height())
        return;
    surface_.setPixel(X, Y, ToQColor(Color).rgb());
    // Only schedules a repaint of this one pixel; Qt merges the requests of many calls into fewer
    // paint events.
    view_.update(X, Y, 1, 1);
}

TColor TCanvas::GetPixel(int X, int Y) const
{
    if (X < 0 || Y < 0 || X >= surface_.width() || Y >= surface_.height())
        return clNone;
    return FromQRgb(surface_.pixel(X, Y));
}

// The base starts with a null widget because the view needs the surface, which is a member and is
// created after the base. SetWidget supplies the view before the constructor ends.
TImage::TImage(TComponent* Owner, QWidget* parent, int width, int height)
    : TControl(Owner, nullptr), surface_(std::make_unique<QImage>(width, height, QImage::Format_RGB32))
{
    // A new QImage has uninitialized pixels.
    surface_->fill(Qt::white);
    auto* view = new ImageView(parent, *surface_);
    SetWidget(view);
    canvas_ = std::make_unique<TCanvas>(*surface_, *view);
}

// Defined here because destroying the surface needs the complete QImage type, which the header
// only declares.
TImage::~TImage() = default;
