#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <vector>

#include "resources/resources.h"

// The installed icons, made at build time from the one design, and the
// window icon made from them.
#ifndef ICON_THEME_DIR
#error "ICON_THEME_DIR must name the folder of the hicolor icons"
#endif

namespace {

QImage InstalledIcon(int size)
{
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

TEST(IconFiles, TheWindowIconHasEveryInstalledSizeAsItsPicture)
{
    const std::vector<IconPicture> pictures = FindIconPictures("MAINICON");
    const int sizes[] = {16, 32, 48, 64, 128, 256};
    ASSERT_EQ(pictures.size(), std::size(sizes));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(sizes[i]);
        ASSERT_EQ(pictures[i].size, sizes[i]);
        const QImage window(reinterpret_cast<const uchar*>(pictures[i].pixels), sizes[i], sizes[i],
                            QImage::Format_ARGB32);
        const QImage installed = InstalledIcon(sizes[i]).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(installed.isNull());
        EXPECT_EQ(window, installed);
    }
}

TEST(IconFiles, EverySizeIsDrawnAtItsOwnSize)
{
    // The 32 px picture keeps to the design's six colours of the 16-colour
    // palette, each pixel opaque or transparent; the others blend the edges
    // into the paper.
    const std::set<QRgb> palette = {0xFFFFFFFF, 0xFF808080, 0xFF000080, 0xFF0000FF, 0xFFFF0000, 0xFF000000};
    const QRgb transparent = 0;
    const struct {
        int size;
        bool sharp;
    } cases[] = {{16, false}, {32, true}, {48, false}, {64, false}, {128, false}, {256, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QImage icon = InstalledIcon(c.size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(c.size, c.size));
        // The corner pixels lie (mostly, at 16 px) outside the round corners;
        // the tile reaches the picture's edges between them.
        const int last = c.size - 1, middle = c.size / 2;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_LT(qAlpha(icon.pixel(corner)), 128) << corner.x() << "," << corner.y();
        for (const QPoint edge : {QPoint(middle, 0), QPoint(0, middle), QPoint(middle, last), QPoint(last, middle)})
            EXPECT_GE(qAlpha(icon.pixel(edge)), 128) << edge.x() << "," << edge.y();
        EXPECT_EQ(qAlpha(icon.pixel(middle, middle)), 255);
        std::set<QRgb> colours = ColoursOf(icon);
        if (c.sharp) {
            EXPECT_EQ(colours.erase(transparent), 1u);
            EXPECT_EQ(colours, palette);
        } else {
            EXPECT_GT(colours.size(), palette.size() + 1);
        }
    }
}

// The Windows icon, read as Windows reads it: its directory, then each entry's
// PNG, which must be the installed picture of that size, pixel for pixel.
TEST(IconFiles, TheWindowsIconHoldsEverySizeAsTheInstalledPicture)
{
    QFile file(QString(ICON_BUILD_DIR) + "/trisecant.ico");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    const auto byte = [&ico](qsizetype i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(ico[i])); };
    const auto u16 = [&byte](qsizetype i) { return byte(i) | byte(i + 1) << 8; };
    const auto u32 = [&u16](qsizetype i) { return u16(i) | u16(i + 2) << 16; };
    ASSERT_GE(ico.size(), 6);
    EXPECT_EQ(u16(0), 0u);
    EXPECT_EQ(u16(2), 1u);  // an icon
    const int sizes[] = {16, 32, 48, 64, 128, 256};
    ASSERT_EQ(u16(4), std::size(sizes));
    ASSERT_GE(ico.size(), 6 + 16 * static_cast<qsizetype>(std::size(sizes)));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(sizes[i]);
        const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
        EXPECT_EQ(byte(entry) == 0 ? 256 : static_cast<int>(byte(entry)), sizes[i]);
        EXPECT_EQ(byte(entry + 1) == 0 ? 256 : static_cast<int>(byte(entry + 1)), sizes[i]);
        EXPECT_EQ(u16(entry + 6), 32u);
        const std::uint32_t length = u32(entry + 8), offset = u32(entry + 12);
        ASSERT_LE(static_cast<qsizetype>(offset) + length, ico.size());
        const QImage picture = QImage::fromData(ico.mid(offset, length), "PNG");
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32),
                  InstalledIcon(sizes[i]).convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace
