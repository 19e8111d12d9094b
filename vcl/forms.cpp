#include "forms.h"

#include <algorithm>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLineEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWidget>

#include "announcement.h"
#include "qt_colors.h"
#include "messages/translated_text.h"
#include "platform/font_substitutes.h"
#include "platform/screen.h"
#include "platform/window_placement.h"

namespace {

// A plain top-level widget is a "filler" to a screen reader; the form is the
// application's window, named by its caption and the program, as in
// "Form1 — trisecant", since the caption alone does not say which program
// it is.
QAccessibleInterface* FormWindowAccessibleFactory(const QString&, QObject* object);

}  // namespace

// The window of a form. The description gives its outer place and size,
// which Qt knows only once the window system has framed it, on a screen of
// any size and scale: where the window would not lie wholly on the screen's
// available area, it is moved in, and made smaller if it is still too large
// (its client area scrolls).
class FormWindow : public QWidget {
public:
    explicit FormWindow(QRect outer) : outer_(outer)
    {
        static const bool factoryInstalled = (QAccessible::installFactory(FormWindowAccessibleFactory), true);
        (void)factoryInstalled;
        move(outer.topLeft());
        resize(outer.size());
    }

    std::function<void()> onClosed;

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // A full-screen window (in a browser, platform/screen.h) has no frame and keeps its size.
        if (!placed_ && !isFullScreen()) {
            placed_ = true;
            const QSize frame = frameGeometry().size() - geometry().size();
            const QRect placed = PlaceWithin(outer_, ScreenHolding(outer_)->availableGeometry());
            resize(placed.size() - frame);
            move(placed.topLeft());
        }
    }

    void closeEvent(QCloseEvent* event) override
    {
        QWidget::closeEvent(event);
        if (event->isAccepted() && onClosed)
            onClosed();
    }

private:
    QRect outer_;
    bool placed_ = false;
};

namespace {

class FormWindowAccessible : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        const QString program = QGuiApplication::applicationDisplayName();
        if (t == QAccessible::Name && !program.isEmpty())
            return widget()->windowTitle() + QStringLiteral(" — ") + program;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* FormWindowAccessibleFactory(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new FormWindowAccessible(window);
    return nullptr;
}

// A text of the form's description in the user's language; the form's class
// is the context of its texts.
std::string Translated(const FormDescription& description, const std::string& text)
{
    return text.empty() ? text : TranslatedText(description.ClassName.c_str(), text.c_str());
}

QFont ToQFont(const FontDescription& font)
{
    QFont result(ScreenFace(font.Name));
    if (font.Height < 0)
        result.setPixelSize(-font.Height);
    else if (font.Height > 0)
        result.setPixelSize(font.Height);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    return result;
}

QSize ClientExtent(const FormDescription& description)
{
    QSize extent(0, 0);
    for (const auto& control : description.Controls)
        extent = extent.expandedTo(QSize(control.Left + control.Width, control.Top + control.Height));
    return extent;
}

}  // namespace

TForm::TForm(TComponent* Owner, const FormDescription& description, const PublishedMethods& methods)
    : TComponent(Owner), window_(std::make_unique<FormWindow>(
                             QRect(description.Left, description.Top, description.Width, description.Height)))
{
    window_->setWindowTitle(QString::fromStdString(description.Caption));
    window_->setFont(ToQFont(description.Font));
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, ToQColor(description.Color));
    palette.setColor(QPalette::WindowText, ToQColor(description.Font.Color));
    window_->setPalette(palette);
    window_->onClosed = [this] {
        if (OnClosed)
            OnClosed();
    };

    auto* scroller = new QScrollArea(window_.get());
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);

    client_ = new QWidget;
    client_->setFixedSize(ClientExtent(description));
    client_->setAutoFillBackground(true);
    scroller->setWidget(client_);

    // A field lays out its text in the application's font before it takes
    // the form's: while the controls are made, the form's font is the
    // application's, so that Qt loads no face that the form does not show.
    {
        struct ApplicationFontFor {
            explicit ApplicationFontFor(const QFont& font) { QApplication::setFont(font); }
            ~ApplicationFontFor() { QApplication::setFont(before); }
            const QFont before = QApplication::font();
        } const formFont(window_->font());
        for (const auto& control : description.Controls)
            CreateControl(description, control, methods);
    }

    // Tab order follows the description's numbers, not the creation order.
    // A control without a number that takes the focus from the keyboard (an
    // image, for a screen reader) comes after them, before the focus wraps.
    std::vector<const ControlDescription*> stops;
    for (const auto& control : description.Controls)
        if (control.TabOrder != NoTabStop)
            stops.push_back(&control);
    std::sort(stops.begin(), stops.end(), [](auto* a, auto* b) { return a->TabOrder < b->TabOrder; });
    std::vector<QWidget*> chain;
    for (const auto* stop : stops)
        chain.push_back(static_cast<TControl*>(FindComponent(stop->Name))->Widget());
    for (const auto& control : description.Controls) {
        QWidget* widget = static_cast<TControl*>(FindComponent(control.Name))->Widget();
        if (control.TabOrder == NoTabStop && (widget->focusPolicy() & Qt::TabFocus))
            chain.push_back(widget);
    }
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The window opens with the focus on its first stop, whichever control
    // was made first; a field's text selected, as when Tab brings the focus,
    // so that typing replaces it.
    if (!chain.empty()) {
        chain.front()->setFocus(Qt::OtherFocusReason);
        if (auto* field = qobject_cast<QLineEdit*>(chain.front()))
            field->selectAll();
    }

    if (!InBrowserPage())
        announcement_ = new AnnouncementView(client_);
}

TForm::~TForm()
{
    // The controls refer to widgets of the window: free them first.
    DestroyComponents();
    window_.reset();
}

void TForm::CreateControl(const FormDescription& form, const ControlDescription& control,
                          const PublishedMethods& methods)
{
    TControl* created = nullptr;
    switch (control.Kind) {
    case ControlKind::Edit:
        created = new TEdit(this, client_);
        break;
    case ControlKind::Button:
        created = new TButton(this, client_);
        break;
    case ControlKind::Image:
        created = new TImage(this, client_, control.Width, control.Height);
        break;
    }
    created->SetName(control.Name);
    created->Widget()->setGeometry(control.Left, control.Top, control.Width, control.Height);
    // The texts and captions stay as the form gives them; what describes a
    // control is in the user's language.
    created->SetText(control.Text);
    created->SetHint(Translated(form, control.Hint));
    created->SetAccessibleName(Translated(form, control.AccessibleName));
    if (!control.OnClick.empty()) {
        auto* button = dynamic_cast<TButton*>(created);
        const auto method = methods.find(control.OnClick);
        if (!button || method == methods.end())
            throw Exception(
                FillIn(TranslatedText("TForm", "Invalid OnClick handler %1 for %2"), {control.OnClick, control.Name}));
        button->OnClick = method->second;
    }
}

void TForm::Show() { ShowFormWindow(window_.get()); }

void TForm::Close() { window_->close(); }

bool TForm::Visible() const { return window_->isVisible(); }

void TForm::Announce(const std::string& Text)
{
    if (announcement_)
        announcement_->Announce(QString::fromStdString(Text));
    AnnounceInPage(Text);
}

QWidget* TForm::Window() const { return window_.get(); }
