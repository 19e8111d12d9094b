#include "image_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include "platform/screen.h"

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
    if (auto* view = dynamic_cast<ImageView*>(object))
        return new ImageAccessible(view);
    return nullptr;
}

}  // namespace

ImageView::ImageView(QWidget* parent, const QImage& surface) : QWidget(parent), surface_(surface)
{
    static const bool factoryInstalled = (QAccessible::installFactory(ImageAccessibleFactory), true);
    (void)factoryInstalled;
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    // The right button's press is the menu's: taken here, it does not go on
    // to the window behind, where a browser's Qt would close the menu that it
    // has just opened.
    if (event->button() == Qt::RightButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void ImageView::contextMenuEvent(QContextMenuEvent* event)
{
    if (actions().isEmpty()) {
        event->ignore();
        return;
    }
    if (event->reason() == QContextMenuEvent::Keyboard)
        ShowMenuFromKeyboard();
    else
        ShowContextMenu(actions(), event->globalPos(), this);
}

void ImageView::keyPressEvent(QKeyEvent* event)
{
    // Where the system makes a menu event of these keys as well, it comes
    // while the menu is open and goes to the menu.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if ((menuKey || shiftF10) && !actions().isEmpty()) {
        event->accept();
        ShowMenuFromKeyboard();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImageView::ShowMenuFromKeyboard()
{
    const QRect inView = visibleRegion().boundingRect();
    const QPoint corner = inView.isEmpty() ? QPoint(0, 0) : inView.topLeft();
    ShowContextMenu(actions(), mapToGlobal(corner + QPoint(8, 8)), this, MenuOpenedBy::Keyboard);
}

bool ImageView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QPoint pixel = help->pos();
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
    // The focus is shown over the picture's edge (QWidget repaints the view
    // when the focus comes and goes); the surface keeps its pixels.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
