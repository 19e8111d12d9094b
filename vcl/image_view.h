#pragma once

#include <functional>
#include <QString>
#include <QWidget>

class QImage;

// Shows an image's surface. It takes the focus from the keyboard only, so
// that a screen reader can reach it; the right button, and with the focus
// the menu key or Shift+F10, open the menu of its actions; its tooltip is
// asked for the pixel under the pointer, and a screen reader meets it as an
// image (QAccessible::Graphic) with a description asked for when it is read.
class ImageView : public QWidget {
public:
    ImageView(QWidget* parent, const QImage& surface);

    std::function<QString(QPoint pixel)> pointHint;
    std::function<QString()> description;

protected:
    // The menu of the view's actions (platform/screen.h).
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The menu, where the keyboard opened it: near the upper left of what is in view.
    void ShowMenuFromKeyboard();

    const QImage& surface_;
};
