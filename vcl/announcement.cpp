/*
 * Makes a widget without size that speaks through its accessible name. Announce stores the text
 * and queues a single Appear behind the held changes; Appear publishes the text and shows the
 * widget anew.
 */
#include "announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "accessible_changes.h"

namespace {

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(AnnouncementView* view)
        : QAccessibleWidget(view, QAccessible::Notification), view_(view)
    {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? view_->Text() : QAccessibleWidget::text(t);
    }

private:
    AnnouncementView* view_;
};

QAccessibleInterface* AnnouncementAccessibleFactory(const QString&, QObject* object)
{
    if (auto* view = dynamic_cast<AnnouncementView*>(object))
        return new AnnouncementAccessible(view);
    return nullptr;
}

}  // namespace

AnnouncementView::AnnouncementView(QWidget* parent) : QWidget(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(AnnouncementAccessibleFactory), true);
    (void)factoryInstalled;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void AnnouncementView::Announce(const QString& text)
{
    pending_ = text;
    if (asked_)
        return;
    // Set before the call: outside a hold Appear runs inside AfterChanges and clears the flag,
    // which would otherwise stay set and block every later announcement.
    asked_ = true;
    AccessibleChangeHold::AfterChanges([view = QPointer<AnnouncementView>(this)] {
        if (view)
            view->Appear();
    });
}

void AnnouncementView::Appear()
{
    asked_ = false;
    // Shown anew, so that the same words after the next click are said again.
    hide();
    // The name is read from text_, so it must be in place before the widget shows.
    text_ = pending_;
    show();
}
