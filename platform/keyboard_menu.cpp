#include "keyboard_menu.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QEvent>
#include <QMenu>

namespace {

// The first item is made current once the menu has been painted, that is
// once its window is on the screen, and as the Down key makes it current.
// Made current as the menu opened, or by setActiveAction, Orca said the item
// but then not the focus that came back when the menu closed.
class FirstItemOnceShown : public QObject {
public:
    explicit FirstItemOnceShown(QMenu* menu) : QObject(menu), menu_(menu) { menu->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QMetaObject::invokeMethod(this, [this] { MakeCurrent(); }, Qt::QueuedConnection);
            menu_->removeEventFilter(this);
        } else if (event->type() == QEvent::Hide) {
            menu_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    void MakeCurrent()
    {
        if (menu_->isVisible() && !menu_->activeAction()) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(menu_, &down);
        }
        deleteLater();
    }

    QMenu* menu_;
};

}  // namespace

void MakeFirstItemCurrentOnceShown(QMenu* menu) { new FirstItemOnceShown(menu); }
