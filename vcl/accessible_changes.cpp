/*
 * Holds back accessibility events and tells them in one go. The outermost hold puts HoldingHandler
 * in place of Qt's update handler; it drops the events of registered fields and pictures and
 * passes the others to the handler before it. The last hold to end restores that handler, tells
 * the net changes and then runs the queued actions. All holds share one static state without a
 * lock, so they belong on the GUI thread.
 */
#include "accessible_changes.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct HeldField {
    QPointer<QLineEdit> field;
    QString before;
};

// The holds of the one GUI thread.
struct Held {
    int depth = 0;
    // The handler that was in place before the hold's: Qt's own (none), or a test's.
    QAccessible::UpdateHandler previous = nullptr;
    std::vector<HeldField> fields;
    std::vector<QPointer<QWidget>> pictures;
    std::vector<std::function<void()>> after;
};

Held& held()
{
    static Held state;
    return state;
}

bool IsHeld(const QObject* object)
{
    const Held& h = held();
    // The null check matters: the QPointer of a destroyed widget is null and would match a null
    // object.
    return object && (std::any_of(h.fields.begin(), h.fields.end(), [&](const HeldField& f) { return f.field == object; }) ||
                      std::any_of(h.pictures.begin(), h.pictures.end(), [&](const QPointer<QWidget>& p) { return p == object; }));
}

// Tells the event as if no hold were in place.
void Tell(QAccessibleEvent* event)
{
    // The earlier handler goes back for the length of this call; otherwise updateAccessibility
    // would enter HoldingHandler again without end.
    const QAccessible::UpdateHandler hold = QAccessible::installUpdateHandler(held().previous);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(hold);
}

void HoldingHandler(QAccessibleEvent* event)
{
    QObject* object = event->object();
    if (!object)
        if (QAccessibleInterface* accessible = event->accessibleInterface())
            object = accessible->object();
    if (!IsHeld(object))
        Tell(event);
}

}  // namespace

AccessibleChangeHold::AccessibleChangeHold()
{
    if (held().depth++ == 0)
        held().previous = QAccessible::installUpdateHandler(HoldingHandler);
}

AccessibleChangeHold::~AccessibleChangeHold()
{
    Held& h = held();
    if (--h.depth > 0)
        return;
    QAccessible::installUpdateHandler(h.previous);
    // The depth is already 0 and the lists are emptied before anything is told, so a hold opened
    // by one of the actions starts afresh and cannot change the lists being walked here.
    const std::vector<HeldField> fields = std::exchange(h.fields, {});
    const std::vector<QPointer<QWidget>> pictures = std::exchange(h.pictures, {});
    const std::vector<std::function<void()>> after = std::exchange(h.after, {});
    if (QAccessible::isActive()) {
        for (const HeldField& f : fields) {
            if (!f.field || f.field->text() == f.before)
                continue;
            QAccessibleTextUpdateEvent changed(f.field, 0, f.before, f.field->text());
            changed.setCursorPosition(f.field->cursorPosition());
            QAccessible::updateAccessibility(&changed);
        }
        for (const QPointer<QWidget>& picture : pictures) {
            if (!picture)
                continue;
            QAccessibleEvent changed(picture, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    // These run whether or not accessibility is active, in the order they were asked for.
    for (const auto& action : after)
        action();
}

bool AccessibleChangeHold::Holding() { return held().depth > 0; }

// Must be called before the text is set, as it reads the old text from the field. Only the first
// call in a hold records it: "1" to "2" to "3" is told as "1" to "3", and "1" to "2" to "1" is not
// told.
void AccessibleChangeHold::FieldChanging(QLineEdit* field)
{
    Held& h = held();
    if (h.depth == 0 || IsHeld(field))
        return;
    h.fields.push_back({field, field->text()});
}

void AccessibleChangeHold::DescriptionChanged(QWidget* picture)
{
    Held& h = held();
    if (h.depth == 0) {
        // Nothing to do, and nothing made, while no screen reader listens.
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent changed(picture, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
        return;
    }
    if (!IsHeld(picture))
        h.pictures.emplace_back(picture);
}

void AccessibleChangeHold::AfterChanges(std::function<void()> action)
{
    if (held().depth == 0)
        action();
    else
        held().after.push_back(std::move(action));
}
