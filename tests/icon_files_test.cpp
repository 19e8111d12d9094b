/*
 * Checks the installed PNG icons against the window's built-in XPM picture and against the sizes
 * their folders promise. Pictures are loaded by size, then compared pixel by pixel or by their
 * number of distinct colours.
 */
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <set>

#include "platform/resources.h"

// The installed icons, drawn at build time like the window icon.
#ifndef ICON_THEME_DIR
#error "ICON_THEME_DIR must name the folder of the hicolor icons"
#endif

namespace {

QImage InstalledIcon(int size)
{
    // Size 32 gives the folder "32x32". A file that cannot be loaded yields a null image, which
    // the tests check for first.
    const QString folder = QString::number(size) + "x" + QString::number(size);
    return QImage(QString(ICON_THEME_DIR) + "/" + folder + "/apps/" + ICON_NAME + ".png");
}

std::set<QRgb> ColoursOf(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

TEST(IconFiles, TheWindowIconIsThe32PixelPictureThatIsInstalled)
{
    const char* const* xpm = FindIconResource("MAINICON");
    ASSERT_NE(xpm, nullptr);
    // QImage treats images of different formats as unequal, so both are converted to the same one;
    // RGB32 also leaves transparency out of the comparison.
    const QImage window = QImage(xpm).convertToFormat(QImage::Format_RGB32);
    const QImage installed = InstalledIcon(32).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(installed.isNull());
    EXPECT_EQ(window, installed);
}

TEST(IconFiles, EverySizeIsDrawnAtItsOwnSize)
{
    // The sharp sizes keep to the picture's six palette colours; the smooth
    // ones blend the edges into the paper.
    const struct {
        int size;
        bool sharp;
    } cases[] = {{16, true}, {32, true}, {48, false}, {64, false}, {128, false}, {256, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QImage icon = InstalledIcon(c.size);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(c.size, c.size));
        const std::size_t colours = ColoursOf(icon).size();
        // Exactly six colours rules out blending; more than six shows that it took place.
        if (c.sharp)
            EXPECT_EQ(colours, 6u);
        else
            EXPECT_GT(colours, 6u);
    }
}

}  // namespace
