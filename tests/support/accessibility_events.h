#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

// What reaches a screen reader, on a platform that has none (offscreen): for
// its scope Qt's accessibility is on, as when a screen reader listens, and
// each event that Qt would hand to the platform is noted instead.
class AccessibilityEvents {
public:
    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // Why events cannot be noted here (Qt's private headers are missing); empty when they can.
    static std::string Unavailable();

    struct Event {
        const QObject* object;
        QAccessible::Event type;
        // Of a text's change: what it took away and put in, and the cursor after it.
        QString removed = {};
        QString inserted = {};
        int cursor = -1;
    };
    const std::vector<Event>& All() const;
    // The events about that object, of any type, and those of one type.
    int About(const QObject* object) const;
    int About(const QObject* object, QAccessible::Event type) const;
    void Clear();
};
