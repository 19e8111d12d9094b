#pragma once

#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// Runs an action and answers every message box it brings up the way a user
// would: reads the message, then presses OK. Returns the messages seen.
inline QStringList AnswerMessageBoxes(const std::function<void()>& action)
{
    QStringList messages;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&messages] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer.start();
    action();
    return messages;
}
