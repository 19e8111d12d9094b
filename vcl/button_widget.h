#pragma once

#include <QPushButton>

class QKeyEvent;

// The push button of a TButton. With the focus on it, Return and the
// keypad's Enter press it as Space does, as on the Windows class library
// the form was designed with; Qt's own button takes Enter only in a dialog.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
