// The picture view that the plot and the convergence chart derive from, on
// a picture of its own: a grid of four coloured cells, with a hint per cell
// and a description that follows what is drawn, as a third picture would.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "support/image_search.h"
#include "support/menu_watcher.h"
#include "temporary_directory.h"
#include "vcl/picture_view.h"

namespace {

constexpr int Cell = 20;

// Four cells, two by two; the upper right one drawn in `corner`.
class CellsView : public PictureView {
public:
    explicit CellsView(QWidget* parent) : PictureView(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(2 * Cell, 2 * Cell);
    }

    QColor corner = Qt::red;

    QImage Picture() const override
    {
        QImage picture(size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.fillRect(Cell, 0, Cell, Cell, corner);
        return picture;
    }

    QString Description() const override { return "The upper right cell is " + corner.name() + "."; }

protected:
    // The cells of the upper row only.
    Hint HintAt(QPoint point) const override
    {
        if (point.y() >= Cell)
            return {};
        const int column = point.x() / Cell;
        return {QString("Cell %1").arg(column + 1), QRect(column * Cell, 0, Cell, Cell)};
    }

    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, Picture()); }
};

class PictureViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        view_ = new CellsView(window_.get());
        window_->resize(100, 100);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        view_->setFocus();
    }

    void AddTwoItems()
    {
        view_->AddMenuItem("First", [this] { chosen_ += "first "; });
        view_->AddMenuItem("Second", [this] { chosen_ += "second "; });
    }

    // The tooltip shown for the point; none where the view lets the event go on.
    QString TooltipAt(QPoint pos)
    {
        QToolTip::hideText();
        QHelpEvent event(QEvent::ToolTip, pos, view_->mapToGlobal(pos));
        QApplication::sendEvent(view_, &event);
        return event.isAccepted() ? QToolTip::text() : QString();
    }

    std::unique_ptr<QWidget> window_;
    CellsView* view_ = nullptr;
    std::string chosen_;
};

TEST_F(PictureViewTest, AScreenReaderMeetsAnImageWithTheDescriptionAsItIsNow)
{
    QAccessibleInterface* image = QAccessible::queryAccessibleInterface(view_);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->role(), QAccessible::Graphic);
    EXPECT_EQ(image->text(QAccessible::Description), "The upper right cell is #ff0000.");
    view_->corner = Qt::blue;
    EXPECT_EQ(image->text(QAccessible::Description), "The upper right cell is #0000ff.");
}

TEST_F(PictureViewTest, TheRightButtonAndTheMenuKeysOpenTheMenuTheKeysWithItsFirstItemCurrent)
{
    AddTwoItems();
    const QPoint pos(5, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, pos, view_->mapToGlobal(pos));
    EXPECT_EQ(ReadMenus([&] { QApplication::sendEvent(view_, &rightClick); }), (QStringList{"First", "Second"}));
    QString current;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Menu, Qt::NoModifier}, {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& k : keys) {
        current.clear();
        EXPECT_EQ(ReadMenus([&] { QTest::keyClick(view_, k.key, k.modifiers); }, &current),
                  (QStringList{"First", "Second"}));
        EXPECT_EQ(current, "First");
    }
    // F10 alone, and the menu key with a modifier, open nothing.
    EXPECT_EQ(ReadMenus([&] { QTest::keyClick(view_, Qt::Key_F10); }), QStringList{});
    EXPECT_EQ(ReadMenus([&] { QTest::keyClick(view_, Qt::Key_Menu, Qt::ControlModifier); }), QStringList{});
    EXPECT_EQ(chosen_, "");
    view_->actions().at(1)->trigger();
    EXPECT_EQ(chosen_, "second ");
}

TEST_F(PictureViewTest, WithoutItemsThereIsNoMenuAndTheEventGoesOn)
{
    const QPoint pos(5, 5);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, pos, view_->mapToGlobal(pos));
    EXPECT_EQ(ReadMenus([&] { QApplication::sendEvent(view_, &rightClick); }), QStringList{});
    EXPECT_FALSE(rightClick.isAccepted());
    QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    EXPECT_EQ(ReadMenus([&] { QApplication::sendEvent(view_, &menuKey); }), QStringList{});
    EXPECT_FALSE(menuKey.isAccepted());
    // The right button's press is the menu's, with items or without.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), view_->mapToGlobal(QPointF(pos)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(view_, &press);
    EXPECT_TRUE(press.isAccepted());
}

TEST_F(PictureViewTest, TheTooltipIsTheHintOfThePointAndNoneWhereThereIsNoHint)
{
    const struct {
        QPoint pos;
        QString tip;
    } cases[] = {
        {{5, 5}, "Cell 1"}, {{Cell + 5, Cell - 1}, "Cell 2"}, {{5, Cell + 5}, ""}, {{3 * Cell, 5}, ""},  // off the view
    };
    for (const auto& c : cases)
        EXPECT_EQ(TooltipAt(c.pos), c.tip) << c.pos.x() << "," << c.pos.y();
}

TEST_F(PictureViewTest, CopyAndSaveTakeThePictureAsItIsNow)
{
    view_->corner = Qt::green;
    QApplication::clipboard()->clear();
    view_->CopyPicture();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), view_->Picture());
    EXPECT_EQ(QApplication::clipboard()->image().pixelColor(Cell, 0), QColor(Qt::green));

    // In a folder of its own, which goes with everything in it; the reader
    // is closed before, since Windows removes no file that is open.
    const TemporaryWorkingDirectory dir{"picture-view-test"};
    const std::filesystem::path path = dir.Path() / "saved.png";
    view_->corner = Qt::blue;
    view_->SavePicture(path.string());
    QImage saved;
    {
        QImageReader reader(QString::fromStdString(path.string()));
        EXPECT_EQ(reader.format(), "png");
        saved = reader.read().convertToFormat(QImage::Format_RGB32);
    }
    EXPECT_EQ(saved, view_->Picture());
    EXPECT_EQ(saved.pixelColor(Cell, 0), QColor(Qt::blue));
}

// A caption above, one below, both, or none: the picture lies whole at the
// left edge below the lines above, the bands hold the text, and the width
// stays the picture's.
TEST_F(PictureViewTest, ACaptionedPictureHoldsThePictureWholeBetweenItsLines)
{
    const QImage picture = view_->Picture();
    const QString longLine = QString("a line too long for the picture's width, wrapped ").repeated(4);
    struct Case {
        QStringList above, below;
    } cases[] = {
        {{"Title", "Second line"}, {"Under it"}},
        {{"Title"}, {}},
        {{}, {longLine}},
        {{"", ""}, {""}},  // empty lines take no room
    };
    for (const Case& c : cases) {
        const QImage captioned = CaptionedPicture(picture, c.above, c.below, view_->font());
        SCOPED_TRACE(c.above.join('|').toStdString() + " / " + c.below.join('|').toStdString());
        EXPECT_EQ(captioned.width(), picture.width());
        const std::vector<int> rows = RowsHolding(captioned, picture);
        ASSERT_EQ(rows.size(), 1u);
        const int top = rows.front(), bottom = top + picture.height();
        const bool textAbove = !c.above.join("").isEmpty(), textBelow = !c.below.join("").isEmpty();
        EXPECT_EQ(top > 0, textAbove);
        EXPECT_EQ(bottom < captioned.height(), textBelow);
        EXPECT_EQ(HasDarkPixels(captioned, 0, top), textAbove);
        EXPECT_EQ(HasDarkPixels(captioned, bottom, captioned.height()), textBelow);
    }
    // Wrapped, the long line takes more rows than one line does.
    const int oneLine = CaptionedPicture(picture, {}, {"a"}, view_->font()).height();
    EXPECT_GT(CaptionedPicture(picture, {}, {longLine}, view_->font()).height(), oneLine);
}

}  // namespace
