/*
 * Collects the accessibility events of a scope in one list that the whole program shares. The
 * constructor empties it, installs Note as Qt's update handler and turns accessibility on; from
 * then on Note turns each event Qt reports into an Event, and All, About and Clear work on that
 * list. The destructor undoes this, so scopes must not overlap.
 */
#include "accessibility_events.h"

#include <algorithm>

#ifdef TRISECANT_QT_GUI_PRIVATE
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

// Qt's handler is a plain function pointer and cannot carry an object, so the list lives outside
// the class.
std::vector<AccessibilityEvents::Event>& noted()
{
    static std::vector<AccessibilityEvents::Event> events;
    return events;
}

void Note(QAccessibleEvent* event)
{
    const QObject* object = event->object();
    // An event made from an interface carries no object of its own; its interface may name one, or
    // the entry keeps null.
    if (!object && event->accessibleInterface())
        object = event->accessibleInterface()->object();
    AccessibilityEvents::Event noting{object, event->type()};
    if (event->type() == QAccessible::TextUpdated) {
        // The type vouches for the cast. Other events keep empty texts and cursor -1.
        const auto* update = static_cast<const QAccessibleTextUpdateEvent*>(event);
        noting.removed = update->textRemoved();
        noting.inserted = update->textInserted();
        noting.cursor = update->cursorPosition();
    }
    noted().push_back(noting);
}

#ifdef TRISECANT_QT_GUI_PRIVATE
QPlatformAccessibility* PlatformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}
#endif

}  // namespace

std::string AccessibilityEvents::Unavailable()
{
#ifdef TRISECANT_QT_GUI_PRIVATE
    return PlatformAccessibility() ? "" : "this Qt platform has no accessibility to turn on";
#else
    return "Qt's private headers, which turn accessibility on without a screen reader, are not installed";
#endif
}

AccessibilityEvents::AccessibilityEvents()
{
    noted().clear();
    QAccessible::installUpdateHandler(Note);
#ifdef TRISECANT_QT_GUI_PRIVATE
    // Qt drops events while accessibility is inactive; with the handler already in place, the
    // first ones are noted too.
    if (QPlatformAccessibility* accessibility = PlatformAccessibility())
        accessibility->setActive(true);
#endif
}

AccessibilityEvents::~AccessibilityEvents()
{
#ifdef TRISECANT_QT_GUI_PRIVATE
    if (QPlatformAccessibility* accessibility = PlatformAccessibility())
        accessibility->setActive(false);
#endif
    // Removed last, so that what Qt sends while turning off still reaches Note.
    QAccessible::installUpdateHandler(nullptr);
    noted().clear();
}

const std::vector<AccessibilityEvents::Event>& AccessibilityEvents::All() const { return noted(); }

int AccessibilityEvents::About(const QObject* object) const
{
    return static_cast<int>(
        std::count_if(noted().begin(), noted().end(), [object](const Event& e) { return e.object == object; }));
}

int AccessibilityEvents::About(const QObject* object, QAccessible::Event type) const
{
    return static_cast<int>(std::count_if(noted().begin(), noted().end(), [object, type](const Event& e) {
        return e.object == object && e.type == type;
    }));
}

void AccessibilityEvents::Clear() { noted().clear(); }
