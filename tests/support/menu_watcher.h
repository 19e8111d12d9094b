#pragma once

#include <functional>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QStringList>
#include <QTimer>

// Runs an action and reads every menu it opens as a user would see it, then
// closes the menu. Returns the items seen, each with its shortcut after a
// tab where it has one ("Convergence…\tCtrl+K"). With CURRENT, the menu is
// read once it has a current item (within 5 s, else without one), and
// CURRENT gets that item's text, or "none".
inline QStringList ReadMenus(const std::function<void()>& action, QString* current = nullptr)
{
    QStringList items;
    QElapsedTimer open;
    QTimer timer;
    timer.setInterval(5);
    if (current)
        *current = "none";
    QObject::connect(&timer, &QTimer::timeout, [&items, &open, current] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (!open.isValid())
                open.start();
            if (current && !menu->activeAction() && open.elapsed() < 5000)
                return;
            if (current && menu->activeAction())
                *current = menu->activeAction()->text();
            for (const QAction* item : menu->actions())
                items << item->text() + (item->shortcut().isEmpty() ? "" : "\t" + item->shortcut().toString());
            menu->close();
        }
    });
    timer.start();
    action();
    return items;
}
