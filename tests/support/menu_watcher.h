#pragma once

#include <functional>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTimer>

// Runs an action and reads every menu it opens as a user would see it, then
// closes the menu. Returns the items seen, each with its shortcut after a
// tab where it has one ("Convergence…\tCtrl+K").
inline QStringList ReadMenus(const std::function<void()>& action)
{
    QStringList items;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&items] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* item : menu->actions())
                items << item->text() + (item->shortcut().isEmpty() ? "" : "\t" + item->shortcut().toString());
            menu->close();
        }
    });
    timer.start();
    action();
    return items;
}
