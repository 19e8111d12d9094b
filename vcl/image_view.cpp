#include "image_view.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ImageView::ImageView(QWidget* parent, const QImage& surface) : PictureView(parent), surface_(surface)
{
    setFocusPolicy(Qt::TabFocus);
}

QImage ImageView::Picture() const { return surface_; }

QString ImageView::Description() const { return description ? description() : QString(); }

PictureView::Hint ImageView::HintAt(QPoint pixel) const
{
    if (!pointHint || !surface_.rect().contains(pixel))
        return {};
    // Shown for this pixel only: the next pixel asks again.
    return {pointHint(pixel), QRect(pixel, QSize(1, 1))};
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
    // The focus is shown over the picture's edge (QWidget repaints the view
    // when the focus comes and goes); the surface keeps its pixels.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
