/*
 * Describes a menu item with a shortcut to a screen reader, reading its state afresh from the
 * QAction at each question. The factory chooses the actions; Menu() then finds the menu around the
 * action, on which the parent, window, rectangle and state depend. The action is held by a
 * QPointer, so once it is deleted the object turns invalid and its answers are empty.
 */
#include "menu_item_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace {

class ShortcutMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit ShortcutMenuItemAccessible(QAction* action) : action_(action) {}

    // The menu that shows the item: the one open, else the first it is in.
    QMenu* Menu() const
    {
        QMenu* first = nullptr;
        if (!action_)
            return nullptr;
        for (QObject* object : action_->associatedObjects()) {
            // An action can also belong to toolbars or other widgets; the cast passes over these.
            if (auto* menu = qobject_cast<QMenu*>(object)) {
                if (menu->isVisible())
                    return menu;
                if (!first)
                    first = menu;
            }
        }
        return first;
    }

    bool isValid() const override { return action_ && Menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override
    {
        QMenu* menu = Menu();
        return menu ? menu->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!action_)
            return {};
        switch (t) {
        case QAccessible::Name: {
            // Without the mnemonic's ampersand, as Qt's own item has it.
            QString name = action_->text();
            // A doubled ampersand stands for a real one and is parked as character 1 while the
            // single ones go: "Save && &Close" becomes "Save & Close".
            name.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
            return name;
        }
        case QAccessible::Description:
        case QAccessible::Accelerator:
            return Shortcut();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QMenu* menu = Menu();
        if (!menu)
            return {};
        // actionGeometry is in the menu's coordinates, while a screen reader expects the screen's.
        const QRect local = menu->actionGeometry(action_);
        return QRect(menu->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu* menu = Menu();
        if (!action_ || !menu)
            return s;
        s.focusable = true;
        s.selectable = true;
        if (menu->activeAction() == action_.data()) {
            // The highlighted item of a closed menu stays selected but does not claim the focus.
            s.focused = menu->isVisible();
            s.selected = true;
            s.hotTracked = true;
        }
        s.disabled = !action_->isEnabled();
        // An item counts as invisible while its menu is closed, even if the action itself is
        // visible.
        s.invisible = !action_->isVisible() || !menu->isVisible();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // The action interface: pressing the item chooses it, as Return does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !action_ || !action_->isEnabled())
            return;
        // The menu closes before the action is triggered, so a handler that opens a dialog does
        // not run under a popup that still holds the mouse and keyboard. With no menu open, the
        // action is triggered directly.
        if (QMenu* menu = Menu(); menu && menu->isVisible()) {
            menu->setActiveAction(action_);
            menu->close();
        }
        action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() && action_ ? QStringList{Shortcut()} : QStringList{};
    }

private:
    // Callers test action_ first, as it is dereferenced here. NativeText gives the platform's own
    // spelling of the keys.
    QString Shortcut() const { return action_->shortcut().toString(QKeySequence::NativeText); }

    QPointer<QAction> action_;
};

QAccessibleInterface* ShortcutMenuItemFactory(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    // An entry that opens a submenu needs children, and this object reports none, so it is left to
    // Qt, as separators are.
    if (action && !action->shortcut().isEmpty() && !action->isSeparator() && !action->menu())
        return new ShortcutMenuItemAccessible(action);
    return nullptr;
}

}  // namespace

void InstallShortcutMenuItemAccessible()
{
    // Runs once, so repeated calls install the factory a single time.
    static const bool installed = (QAccessible::installFactory(ShortcutMenuItemFactory), true);
    (void)installed;
}
