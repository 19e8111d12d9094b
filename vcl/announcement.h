#pragma once

#include <QString>
#include <QWidget>

// What a form says to a screen reader by itself: a notification
// (QAccessible::Notification) of no size, named by its text, that appears
// for each text. Orca speaks a notification as it appears, wherever the
// focus is, and keeps it in its list of notifications. It never takes the
// focus and shows nothing on the screen.
//
// It appears once the changes that the handler asking for it made are
// told (accessible_changes.h), as the handler ends: one change for each
// output field and one for the plot, after which Orca is free to speak it.
// Qt 6.4 gives a control's changed name or description to Orca as the
// control itself instead of the text, which Orca cannot speak, so the
// notification is what tells the user what a click gave.
class AnnouncementView : public QWidget {
public:
    explicit AnnouncementView(QWidget* parent);

    // Says the text once, when the handler that asks for it ends, or at
    // once outside a handler; a text asked for again in the same handler
    // takes the place of the one before.
    void Announce(const QString& text);
    QString Text() const { return text_; }

private:
    void Appear();

    QString text_;
    QString pending_;
    bool asked_ = false;
};
