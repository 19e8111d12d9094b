#include "screen.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <vector>

#include "exception/exception.h"
#include "keyboard_menu.h"
#include "messages/translated_text.h"

namespace {

// The window's widgets that Tab stops at, in the order it does.
std::vector<QWidget*> TabStops(QWidget* window)
{
    std::vector<QWidget*> stops;
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain())
        if (widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            widget->isVisibleTo(window) && widget->isEnabled() && !widget->focusProxy())
            stops.push_back(widget);
    return stops;
}

// Tab at the form's last Tab stop, and Shift+Tab at its first, leave the
// canvas for the page's own controls, as Tab does between a page's controls:
// inside the canvas Qt's focus chain goes round and round, and the page's
// buttons could not be reached by keyboard.
class TabLeavesTheCanvas : public QObject {
public:
    explicit TabLeavesTheCanvas(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool forward = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
        const bool backward =
            key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
        QWidget* focus = QApplication::focusWidget();
        if ((!forward && !backward) || target != focus || focus->window() != window_)
            return false;
        const std::vector<QWidget*> stops = TabStops(window_);
        if (stops.empty() || focus != (forward ? stops.back() : stops.front()))
            return false;
        emscripten::val::module_property("trisecantFocusLeaves")(std::string(forward ? "forward" : "backward"));
        return true;
    }

private:
    QWidget* window_;
};

QPointer<QWidget> formWindow;

// Called by the page when Tab from its last control, or Shift+Tab from its
// first, comes back into the canvas: the form's first or last stop gets the
// focus, as the next control would in a page.
void FocusEnters(const std::string& where)
{
    if (!formWindow)
        return;
    const std::vector<QWidget*> stops = TabStops(formWindow);
    if (!stops.empty())
        (where == "first" ? stops.front() : stops.back())
            ->setFocus(where == "first" ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace

EMSCRIPTEN_BINDINGS(tab_order) { emscripten::function("trisecantFocusEnters", &FocusEnters); }

void ShowFormWindow(QWidget* window)
{
    // The page's canvas is the screen: the form covers it without a frame,
    // and scrolls where the canvas is smaller than its controls.
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->showFullScreen();
    formWindow = window;
    qApp->installEventFilter(new TabLeavesTheCanvas(window));
    // On a touchscreen the page makes the canvas the form's size and lets
    // the browser scroll and zoom it (page.js).
    if (const auto* scroller = window->findChild<QScrollArea*>(); scroller && scroller->widget())
        emscripten::val::module_property("trisecantFormSize")(scroller->widget()->width(),
                                                              scroller->widget()->height());
}

namespace {

// Called by the page for a key typed with Ctrl while the touch keyboard's
// field of Qt has the focus: Qt hands on only a key's text from there, and
// Ctrl+A typed an "a".
void TouchKeyboardShortcut(const std::string& key, bool shift)
{
    QWidget* focus = QApplication::focusWidget();
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(key).toUpper());
    if (!focus || sequence.isEmpty())
        return;
    const Qt::KeyboardModifiers modifiers = Qt::ControlModifier | (shift ? Qt::ShiftModifier : Qt::NoModifier);
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, sequence[0].key(), modifiers);
        QCoreApplication::sendEvent(focus, &event);
    }
}

}  // namespace

EMSCRIPTEN_BINDINGS(touch_keyboard) { emscripten::function("trisecantTouchShortcut", &TouchKeyboardShortcut); }

namespace {

// Qt's web build gives a screen reader nothing inside the canvas: what the
// page should hear is spoken through a live region of the page (page.js),
// and emptied again once it no longer holds.
void Speak(const QString& text) { emscripten::val::module_property("trisecantSpeak")(text.toStdString()); }

// Where a box stands on the canvas, in its CSS pixels, or an empty
// rectangle once it is gone: on a touchscreen the page shows a part of the
// form only, and Qt puts a box in the form's middle, often out of that
// part, where a tap on Button1 seemed to do nothing (page.js brings it into
// view).
void TellBoxPlace(const QRect& place)
{
    emscripten::val::module_property("trisecantBoxPlace")(place.x(), place.y(), place.width(), place.height());
}

// A box no wider than the part of the form that the screen shows, as the
// page says it (0 where the canvas is all in view): Qt makes a box with a
// long message half as wide as the form, 508 pixels, which did not fit a
// phone held upright. The message is broken into lines that fit there
// before the box is shown, since Qt's web build moved a shown box that was
// made narrower but went on drawing it at its first size.
void FitBoxToTheView(QMessageBox* box)
{
    // A margin on each side, so that the box's edges are seen, and the
    // frame that Qt draws around a box on the canvas.
    constexpr int margin = 8;
    constexpr int frame = 8;
    const int viewWidth = emscripten::val::module_property("trisecantViewWidth")().as<int>();
    QLabel* label = nullptr;
    for (QLabel* child : box->findChildren<QLabel*>())
        if (child->text() == box->text())
            label = child;
    if (viewWidth <= 0 || !label || !box->layout())
        return;
    label->setWordWrap(false);
    const int besideText = box->layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
    const int textWidth = std::max(viewWidth - 2 * margin - frame - besideText, 1);
    const QFontMetrics metrics(label->font());
    QStringList lines;
    for (const QString& paragraph : box->text().split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > textWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    box->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace

void ShowMessageBox(QMessageBox* box, const std::function<void()>& dismissed)
{
    // exec() would never return in a page: the box is shown, and the rest
    // of the work waits for its end. It is application-modal, as exec()
    // makes it, not window-modal, as open() would: a click on the form
    // behind a window-modal box made Qt 6.4's web build raise the form over
    // and over (its isWindowBlocked names the form as what blocks the form)
    // until the stack ran out. Its message is the page's to speak while it
    // is shown.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // That click still makes the form the active window there, and the box's
    // keys went nowhere: as the desktop's platforms do, the activation goes
    // back to the box.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, box, [box](QWindow* window) {
        if (window && window != box->windowHandle() && box->isVisible())
            box->activateWindow();
    });
    QObject::connect(box, &QDialog::finished, [dismissed](int) {
        Speak(QString());
        TellBoxPlace(QRect());
        if (dismissed)
            dismissed();
    });
    const QString message = box->text();
    FitBoxToTheView(box);
    box->show();
    Speak(message);
    // show() has placed and sized the box; the screen is the canvas.
    TellBoxPlace(box->frameGeometry().translated(-box->screen()->geometry().topLeft()));
}

// The page scrolls the window's place on the canvas into view (page.js);
// on a desktop's page, whose canvas is all in view, it does nothing.
void BringIntoView(QWidget* window)
{
    const QRect place = window->frameGeometry().translated(-window->screen()->geometry().topLeft());
    emscripten::val::module_property("trisecantWindowPlace")(place.x(), place.y(), place.width(), place.height());
}

void ShowContextMenu(const QList<QAction*>& actions, QPoint globalPosition, QWidget* parent, MenuOpenedBy openedBy)
{
    // QMenu::exec, which Qt's own context menus use, would never return.
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions);
    if (openedBy == MenuOpenedBy::Keyboard)
        MakeFirstItemCurrentOnceShown(menu);
    menu->popup(globalPosition);
}

std::optional<std::string> AskSaveFileName(QWidget*, const std::string&, const std::string&, const std::string&,
                                           const std::string& suggested)
{
    return suggested;
}

void CopyImageToClipboard(const QImage& image)
{
    // Browsers open their clipboard to a page's pictures only in a secure
    // context: a page from https, or from this computer.
    if (!emscripten::val::global("isSecureContext").as<bool>())
        throw Exception(TranslatedText(
            "TImage", "The browser lets a page copy a picture only when the page comes from https or from this "
                      "computer."));
    QGuiApplication::clipboard()->setImage(image);
}

void WriteImageFile(const QImage& image, const std::string& fileName)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw Exception(FillIn(TranslatedText("TImage", "The picture cannot be saved as %1: %2"),
                               {fileName, writer.errorString().toStdString()}));
    QFileDialog::saveFileContent(png, QString::fromStdString(fileName));
}

bool InBrowserPage() { return true; }

void AnnounceInPage(const std::string& text) { Speak(QString::fromStdString(text)); }

void FinishProgram(const std::function<void()>&) {}
