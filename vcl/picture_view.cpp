/*
 * Carries what pictures share: access for a screen reader, a context menu, tooltips, copy and
 * save; derived views supply the picture, its description and any hints. The menu's entries are
 * the widget's own QActions, which AddMenuItem appends to and which the mouse and keyboard
 * handlers show when there are some. CaptionedPicture stands apart: it measures the lines of text
 * first, sizes the new image from that, then paints.
 */
#include "picture_view.h"

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/screen.h"

namespace {

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureView* view) : QAccessibleWidget(view, QAccessible::Graphic), view_(view) {}

    QString text(QAccessible::Text t) const override
    {
        // Asked of the view at each reading, so the answer follows the picture without being
        // stored here.
        if (t == QAccessible::Description)
            return view_->Description();
        return QAccessibleWidget::text(t);
    }

private:
    PictureView* view_;
};

QAccessibleInterface* PictureAccessibleFactory(const QString&, QObject* object)
{
    // A dynamic_cast, because PictureView does not declare Q_OBJECT and qobject_cast needs it.
    if (auto* view = dynamic_cast<PictureView*>(object))
        return new PictureAccessible(view);
    return nullptr;
}

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    // Installed with the first view, and so before a screen reader can ask for one.
    static const bool factoryInstalled = (QAccessible::installFactory(PictureAccessibleFactory), true);
    (void)factoryInstalled;
    // Qt no longer erases the background before a paint event, so a derived view has to paint its
    // whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage PictureView::ExportedPicture() const { return Picture(); }

void PictureView::CopyPicture() const { CopyImageToClipboard(ExportedPicture()); }

void PictureView::SavePicture(const std::string& FileName) const { WriteImageFile(ExportedPicture(), FileName); }

QAction* PictureView::AddMenuItem(const QString& caption, std::function<void()> run)
{
    // The view is the action's parent and deletes it; being the connection's context too, it ends
    // the connection when it goes.
    auto* action = new QAction(caption, this);
    QObject::connect(action, &QAction::triggered, this, std::move(run));
    addAction(action);
    return action;
}

void PictureView::TellDescriptionChanged()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

PictureView::Hint PictureView::HintAt(QPoint) const { return {}; }

QPoint PictureView::KeyboardMenuPoint() const
{
    // The visible region leaves out what is scrolled away: if the part in view starts at (0, 300),
    // the menu opens at (8, 308). With nothing in view it opens at (8, 8).
    const QRect inView = visibleRegion().boundingRect();
    return (inView.isEmpty() ? QPoint(0, 0) : inView.topLeft()) + QPoint(8, 8);
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    // The right button's press is the menu's: taken here, it does not go on
    // to the window behind, where a browser's Qt would close the menu that it
    // has just opened.
    if (event->button() == Qt::RightButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void PictureView::contextMenuEvent(QContextMenuEvent* event)
{
    if (actions().isEmpty()) {
        // An ignored event goes on to the parent widget, which may have a menu of its own.
        event->ignore();
        return;
    }
    if (event->reason() == QContextMenuEvent::Keyboard)
        ShowMenuFromKeyboard();
    else
        ShowContextMenu(actions(), event->globalPos(), this);
}

void PictureView::keyPressEvent(QKeyEvent* event)
{
    // Where the system makes a menu event of these keys as well, it comes
    // while the menu is open and goes to the menu.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    // The modifiers must match exactly, so Ctrl+Shift+F10 is passed on.
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if ((menuKey || shiftF10) && !actions().isEmpty()) {
        event->accept();
        ShowMenuFromKeyboard();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureView::ShowMenuFromKeyboard()
{
    ShowContextMenu(actions(), mapToGlobal(KeyboardMenuPoint()), this, MenuOpenedBy::Keyboard);
}

bool PictureView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const Hint hint = rect().contains(help->pos()) ? HintAt(help->pos()) : Hint{};
    if (hint.text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Shown while the pointer stays in the hint's area: elsewhere it asks again.
        QToolTip::showText(help->globalPos(), hint.text, this, hint.area);
    }
    // True for either outcome, so that QWidget's own tooltip handling does not follow.
    return true;
}

QImage CaptionedPicture(const QImage& picture, const QStringList& above, const QStringList& below, const QFont& font)
{
    constexpr int margin = 8;
    const int width = picture.width();
    // Keeps the wrapping width positive for pictures no wider than both margins, 16 pixels.
    const int textWidth = std::max(1, width - 2 * margin);
    constexpr int flags = Qt::AlignLeft | Qt::TextWordWrap;
    QFont bold = font;
    bold.setBold(true);
    // Each line's font and wrapped height; empty lines take no room.
    struct Line {
        QString text;
        QFont font;
        int height;
    };
    const auto lines = [&](const QStringList& texts, bool firstBold) {
        std::vector<Line> result;
        for (int i = 0; i < texts.size(); ++i) {
            if (texts[i].isEmpty())
                continue;
            // The index counts empty lines as well: if the first text is empty, no line is bold.
            const QFont& f = firstBold && i == 0 ? bold : font;
            // The rectangle is tall enough not to limit the text; only the measured height is
            // kept. Painting must use the same width, flags and font, or the wrapped text would
            // not fit it.
            result.push_back(
                {texts[i], f, QFontMetrics(f).boundingRect(QRect(0, 0, textWidth, 1 << 20), flags, texts[i]).height()});
        }
        return result;
    };
    const std::vector<Line> top = lines(above, true);
    const std::vector<Line> bottom = lines(below, false);
    // Two lines of height 16 take 8 + 20 + 20 + 4 = 52 pixels; an empty band takes none, so
    // without texts the result has the picture's size.
    const auto bandHeight = [](const std::vector<Line>& band) {
        int height = band.empty() ? 0 : margin;
        for (const Line& line : band)
            height += line.height + margin / 2;
        return height + (band.empty() ? 0 : margin / 2);
    };
    const int topHeight = bandHeight(top);
    QImage captioned(width, topHeight + picture.height() + bandHeight(bottom), QImage::Format_RGB32);
    captioned.fill(Qt::white);
    QPainter painter(&captioned);
    painter.setPen(Qt::black);
    // Steps down by the same amounts as bandHeight adds up, so the two have to change together.
    const auto paint = [&](const std::vector<Line>& band, int y) {
        y += margin;
        for (const Line& line : band) {
            painter.setFont(line.font);
            painter.drawText(QRect(margin, y, textWidth, line.height), flags, line.text);
            y += line.height + margin / 2;
        }
    };
    paint(top, 0);
    painter.drawImage(0, topHeight, picture);
    // With a top band of 52 and a picture 200 high, the lower band starts at 252.
    paint(bottom, topHeight + picture.height());
    return captioned;
}
