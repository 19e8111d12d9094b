#include "field_widget.h"

#include <QFocusEvent>
#include <QSignalBlocker>

namespace {

// Qt keeps a line edit's text, cursor and selection in a child object, which
// signals their changes to the line edit; a Qt without it leaves the
// selection's changes announced.
QObject* TextControlOf(QLineEdit* edit)
{
    for (QObject* child : edit->children())
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            return child;
    return nullptr;
}

}  // namespace

FieldWidget::FieldWidget(QWidget* parent) : QLineEdit(parent), control_(TextControlOf(this)) {}

template <class Handler>
void FieldWidget::Unannounced(Handler handler)
{
    {
        const QSignalBlocker held(control_);
        handler();
    }
    // What the held signals would have repainted.
    update();
}

void FieldWidget::SelectAllUnannounced()
{
    Unannounced([&] { selectAll(); });
}

void FieldWidget::focusInEvent(QFocusEvent* event)
{
    Unannounced([&] { QLineEdit::focusInEvent(event); });
}

void FieldWidget::focusOutEvent(QFocusEvent* event)
{
    Unannounced([&] { QLineEdit::focusOutEvent(event); });
}
