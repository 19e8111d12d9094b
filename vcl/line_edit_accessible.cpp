/*
 * Answers a screen reader's questions about a QLineEdit straight from the widget, keeping no copy
 * of its text, cursor or selection. The factory, handed to Qt by the install function, wraps a
 * line edit whose echo mode is Normal and leaves other objects to Qt. From then on interface_cast
 * hands out the text and the editable text side of the same object. Inserting and deleting both go
 * through replaceText, which ends in QLineEdit::setText unless the field is read-only.
 */
#include "line_edit_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // Qt reaches the two text interfaces only through this cast. The static_casts are needed
    // because each base class has its own address within the object, and a void* cannot be
    // adjusted afterwards.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !Edit()->isReadOnly();
        s.readOnly = Edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Edit()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value && !Edit()->isReadOnly())
            Edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Without a selection both offsets stay 0, where QLineEdit itself would report -1.
        if (selectionIndex == 0 && Edit()->hasSelectedText()) {
            *startOffset = Edit()->selectionStart();
            *endOffset = Edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    // A line edit has one selection at most, so adding one replaces it.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit wants a start and a length: offsets 2 and 5 select three characters.
        if (selectionIndex == 0)
            Edit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }

    QRect characterRect(int offset) const override
    {
        // From the cursor's place, which knows how far the text is scrolled.
        QLineEdit* edit = Edit();
        const QString text = edit->text();
        // The place after the last character holds no character and gets an empty rectangle.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(edit->font());
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Measured as a distance from the cursor: with the cursor at x 50 behind text 30 wide, a
        // character behind text 12 wide starts at 50 + 12 - 30 = 32.
        const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(edit->cursorPosition()));
        const QRect local(x, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)), cursor.height());
        return QRect(edit->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Edit()->mapFromGlobal(point);
        return Edit()->rect().contains(local) ? Edit()->cursorPositionAt(local) : -1;
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The end is brought into view first and the start last, so that the start is in view,
        // with the cursor on it, even when the range is wider than the field.
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // One run, without attributes of its own, over the whole text.
        const int count = characterCount();
        // An offset equal to the length still belongs to the run, so a cursor behind the last
        // character gets the whole range too.
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = count;
        return {};
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (Edit()->isReadOnly())
            return;
        QString changed = Edit()->text();
        // The end is exclusive: offsets 1 and 3 of "abcd" with "X" give "aXd".
        changed.replace(startOffset, endOffset - startOffset, text);
        // setText also moves the cursor to the end and clears the undo history.
        Edit()->setText(changed);
    }
};

QAccessibleInterface* LineEditAccessibleFactory(const QString&, QObject* object)
{
    // A password's characters stay Qt's to hide.
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit && edit->echoMode() == QLineEdit::Normal)
        return new LineEditAccessible(edit);
    return nullptr;
}

}  // namespace

void InstallLineEditAccessible()
{
    // The static's initializer runs once, however often this is called; the comma gives the bool a
    // value, as installFactory returns none.
    static const bool installed = (QAccessible::installFactory(LineEditAccessibleFactory), true);
    (void)installed;
}
