#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// What a form says to a screen reader by itself: a notification
// (QAccessible::Notification) of no size, named by its text, that appears
// for each text. Orca speaks a notification as it appears, wherever the
// focus is, and keeps it in its list of notifications. It never takes the
// focus and shows nothing on the screen.
//
// It appears a moment after it is asked for: a click changes the output
// fields' texts many times, and Orca drops whatever comes while it is still
// working through that flood of changes, except what comes from the control
// it presents. Qt 6.4 gives a control's changed name or description to Orca
// as the control itself instead of the text, which Orca cannot speak, so a
// notification once the flood has passed is what reaches the user.
class AnnouncementView : public QWidget {
public:
    explicit AnnouncementView(QWidget* parent);

    // Says the text once; a text asked for before the last one was said
    // takes its place.
    void Announce(const QString& text);
    QString Text() const { return text_; }

    // How long it waits, in milliseconds.
    static constexpr int Delay = 1000;

private:
    void Appear();

    QString text_;
    QString pending_;
    QTimer timer_;
};
