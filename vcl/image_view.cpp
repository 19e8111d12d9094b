/*
 * Draws an image at its own size from the widget's upper-left corner, answers tooltip events for
 * the pixel under the pointer, and hands screen readers an accessible object. Both texts come from
 * callbacks asked at the moment of need, so neither is stored here. The image is held by
 * reference: it has to outlive the view.
 */
#include "image_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QToolTip>

namespace {

class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(ImageView* view) : QAccessibleWidget(view, QAccessible::Graphic), view_(view) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && view_->description)
            return view_->description();
        return QAccessibleWidget::text(t);
    }

private:
    ImageView* view_;
};

QAccessibleInterface* ImageAccessibleFactory(const QString&, QObject* object)
{
    // Qt offers the factory every object; null leaves the others to its remaining factories.
    if (auto* view = dynamic_cast<ImageView*>(object))
        return new ImageAccessible(view);
    return nullptr;
}

}  // namespace

ImageView::ImageView(QWidget* parent, const QImage& surface) : QWidget(parent), surface_(surface)
{
    // A static is initialised once, so the factory is installed with the first view and not again
    // for later ones.
    static const bool factoryInstalled = (QAccessible::installFactory(ImageAccessibleFactory), true);
    (void)factoryInstalled;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ImageView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint pixel = help->pos();
    // The image is drawn at (0, 0), so a widget position serves as a pixel position. The test
    // keeps pointHint from being asked about a pixel outside the image.
    const QString tip = pointHint && surface_.rect().contains(pixel) ? pointHint(pixel) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Shown for this pixel only: the next pixel asks again.
        QToolTip::showText(help->globalPos(), tip, this, QRect(pixel, QSize(1, 1)));
    }
    return true;
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}
