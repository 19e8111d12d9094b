#include "controls.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "accessible_changes.h"
#include "button_widget.h"
#include "field_widget.h"
#include "image_view.h"
#include "line_edit_accessible.h"
#include "menu_item_accessible.h"
#include "qt_colors.h"

TControl::TControl(TComponent* Owner, QWidget* widget) : TComponent(Owner), widget_(widget) {}

void TControl::Dispatch(const std::function<void()>& handler) const
{
    // What the handler changes is told to a screen reader once, as it
    // returns or leaves, before its exception is shown (accessible_changes.h).
    const auto held = [&handler] {
        const AccessibleChangeHold hold;
        handler();
    };
    if (TEventDispatcher* dispatcher = DispatcherOf(*this))
        dispatcher->DispatchEvent(held);
    else
        held();
}

void TControl::SetHint(const std::string& Hint)
{
    hint_ = Hint;
    widget_->setToolTip(QString::fromStdString(Hint));
    widget_->setAccessibleDescription(QString::fromStdString(Hint));
}

void TControl::SetAccessibleDescription(const std::string& Description)
{
    widget_->setAccessibleDescription(QString::fromStdString(Description));
}

void TControl::SetAccessibleName(const std::string& Name)
{
    accessibleName_ = Name;
    widget_->setAccessibleName(QString::fromStdString(Name));
}

TEdit::TEdit(TComponent* Owner, QWidget* parent)
    : TControl(Owner, new FieldWidget(parent)), edit_(static_cast<QLineEdit*>(Widget()))
{
    InstallLineEditAccessible();
    edit_->setFocusPolicy(Qt::StrongFocus);
    // Typed or set, the tooltip follows the text.
    QObject::connect(edit_, &QLineEdit::textChanged, [this] { UpdateToolTip(); });
}

void TEdit::SetHint(const std::string& Hint)
{
    // The base call stores the hint first, since the head is rebuilt from it; the plain tooltip it
    // sets is then replaced at once.
    TControl::SetHint(Hint);
    UpdateToolTipHead();
}

void TEdit::SetAccessibleName(const std::string& Name)
{
    TControl::SetAccessibleName(Name);
    UpdateToolTipHead();
}

std::string TEdit::DisplayName() const
{
    return GetAccessibleName().empty() ? Name() : GetAccessibleName() + " (" + Name() + ")";
}

void TEdit::UpdateToolTipHead()
{
    // Without an accessible name the head leaves the name out, although DisplayName would fall
    // back to the control's own. Name "P2 y" on Edit4 with hint "Height" and text "1.5" gives
    // three lines: P2 y (Edit4), Height, 1.5.
    QStringList lines;
    if (!GetAccessibleName().empty())
        lines << QString::fromStdString(DisplayName());
    if (!GetHint().empty())
        lines << QString::fromStdString(GetHint());
    toolTipHead_ = lines.join('\n');
    UpdateToolTip();
}

void TEdit::UpdateToolTip()
{
    // Every text an output field is given passes here: only the text is new.
    if (edit_->text().isEmpty())
        edit_->setToolTip(toolTipHead_);
    else
        edit_->setToolTip(toolTipHead_.isEmpty() ? edit_->text() : toolTipHead_ + '\n' + edit_->text());
}

std::string TEdit::GetText() const { return edit_->text().toStdString(); }

void TEdit::SetText(const std::string& Text)
{
    AccessibleChangeHold::FieldChanging(edit_);
    edit_->setText(QString::fromStdString(Text));
    // Show the beginning of a text too long for the field, not its end.
    edit_->setCursorPosition(0);
}

void TEdit::SetFocus()
{
    // The window may have lost the activation to a box that has closed.
    edit_->window()->activateWindow();
    edit_->setFocus(Qt::OtherFocusReason);
}

void TEdit::SelectAll() { static_cast<FieldWidget*>(edit_)->SelectAllUnannounced(); }

TButton::TButton(TComponent* Owner, QWidget* parent)
    : TControl(Owner, new ButtonWidget(parent)), button_(static_cast<QPushButton*>(Widget()))
{
    button_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button_, &QPushButton::clicked, [this] {
        if (OnClick)
            Dispatch([this] { OnClick(this); });
    });
}

std::string TButton::GetText() const { return button_->text().toStdString(); }

void TButton::SetText(const std::string& Caption) { button_->setText(QString::fromStdString(Caption)); }

void TCanvas::SetPixel(int X, int Y, TColor Color)
{
    if (X < 0 || Y < 0 || X >= surface_.width() || Y >= surface_.height())
        return;
    surface_.setPixel(X, Y, ToQColor(Color).rgb());
    // This takes view and surface coordinates to be the same, so only the changed pixel is
    // repainted.
    view_.update(X, Y, 1, 1);
}

TColor TCanvas::GetPixel(int X, int Y) const
{
    if (X < 0 || Y < 0 || X >= surface_.width() || Y >= surface_.height())
        return clNone;
    return FromQRgb(surface_.pixel(X, Y));
}

TImage::TImage(TComponent* Owner, QWidget* parent, int width, int height)
    : TControl(Owner, nullptr), surface_(std::make_unique<QImage>(width, height, QImage::Format_RGB32))
{
    surface_->fill(Qt::white);
    view_ = new ImageView(parent, *surface_);
    SetWidget(view_);
    canvas_ = std::make_unique<TCanvas>(*surface_, *view_);
    view_->pointHint = [this](QPoint pixel) {
        return PointHint ? QString::fromStdString(PointHint(pixel.x(), pixel.y())) : QString();
    };
    view_->description = [this] { return QString::fromStdString(DescriptionSource ? DescriptionSource() : GetHint()); };
}

TImage::~TImage() = default;

void TImage::CopyToClipboard() const { view_->CopyPicture(); }

void TImage::SaveToFile(const std::string& FileName) const { view_->SavePicture(FileName); }

namespace {

// A field takes some keys for itself before the window's shortcuts see them
// (Ctrl+A selects its text, and the key schemes of some desktops give it
// more): a menu item's shortcut goes first in the window of its image.
class ShortcutPrecedence : public QObject {
public:
    explicit ShortcutPrecedence(QAction* action) : QObject(action), action_(action)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* view = qobject_cast<QWidget*>(action_->parent());
        if (!widget || !view || widget->window() != view->window() ||
            QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) != action_->shortcut())
            return false;
        // Not accepted: the key is a shortcut, not the field's.
        event->ignore();
        return true;
    }

private:
    QAction* action_;
};

}  // namespace

void TImage::AddPopupMenuItem(const std::string& Caption, TNotifyEvent OnClick, const std::string& ShortCut)
{
    auto* action = new QAction(QString::fromStdString(Caption), view_);
    QObject::connect(action, &QAction::triggered, [this, OnClick] { Dispatch([this, &OnClick] { OnClick(this); }); });
    if (!ShortCut.empty()) {
        InstallShortcutMenuItemAccessible();
        action->setShortcut(QKeySequence(QString::fromStdString(ShortCut), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        new ShortcutPrecedence(action);
    }
    view_->addAction(action);
}

void TImage::DescriptionChanged() const { AccessibleChangeHold::DescriptionChanged(view_); }
