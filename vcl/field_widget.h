#pragma once

#include <QLineEdit>

class QFocusEvent;

// The line edit of a TEdit. Tab selects its whole text, so that typing
// replaces it, and leaving it deselects the text; neither is told to a screen
// reader as a change of its own: Orca would speak the selected value before
// the field's name, and "text unselected" as if about the next field. The
// field's focus, which a screen reader presents with its text and whether
// that is selected, says it all.
class FieldWidget : public QLineEdit {
public:
    explicit FieldWidget(QWidget* parent);

    // Selects the whole text as Tab does, without telling it as a change.
    void SelectAllUnannounced();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The line edit's own handling, with the signals of the text's control,
    // whose selection signal Qt passes on to a screen reader, held back.
    template <class Handler>
    void Unannounced(Handler handler);

    QObject* control_;
};
