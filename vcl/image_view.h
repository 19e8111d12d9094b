#pragma once

#include <functional>
#include <QString>
#include <QWidget>

class QImage;

// Shows an image's surface. It never takes the focus; its tooltip is asked
// for the pixel under the pointer, and a screen reader meets it as an image
// (QAccessible::Graphic) with a description asked for when it is read.
class ImageView : public QWidget {
public:
    ImageView(QWidget* parent, const QImage& surface);

    std::function<QString(QPoint pixel)> pointHint;
    std::function<QString()> description;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& surface_;
};
