#pragma once

#include <functional>
#include <QString>

#include "picture_view.h"

// Shows a TImage's surface, every pixel as it is. It takes the focus from
// the keyboard only, so that a screen reader can reach it; its tooltip and
// its description are the TImage's.
class ImageView : public PictureView {
public:
    ImageView(QWidget* parent, const QImage& surface);

    std::function<QString(QPoint pixel)> pointHint;
    std::function<QString()> description;

    QImage Picture() const override;
    QString Description() const override;

protected:
    Hint HintAt(QPoint pixel) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& surface_;
};
