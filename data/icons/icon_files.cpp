/*
 * Turns finished pixel pictures into PNG and icon files, and the design itself into SVG text. Both
 * raster formats go through ToImage and Qt's PNG encoder; the icon file wraps the encoded pictures
 * in a directory built by hand. The SVG takes its squares from the same SquareStart as the raster
 * pictures, so the two place them alike.
 */
#include "icon_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// The buffer holds exactly the # sign, six digits and the closing null, so rgb must not exceed
// 0xFFFFFF.
std::string Hex(unsigned rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb);
    return text;
}

// A number of frame units as SVG writes it: 12.5, 4, 0.5.
std::string Units(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string SvgSquare(const SizeRules& rules, DesignPoint at, int side, unsigned rgb)
{
    // With the 32-unit rules a pixel is a unit: a square of side 3 around 12.5 starts at 11 and
    // covers 11 to 14.
    const double x = SquareStart(at.x, rules, side), y = SquareStart(at.y, rules, side);
    return "  <rect x=\"" + Units(x) + "\" y=\"" + Units(y) + "\" width=\"" + Units(side) + "\" height=\"" +
           Units(side) + "\" fill=\"" + Hex(rgb) + "\"/>\n";
}

QImage ToImage(const IconPicture& picture)
{
    QImage image(picture.size, picture.size, QImage::Format_RGB32);
    // The picture's values carry no alpha, so the top byte is set to opaque here.
    for (int y = 0; y < picture.size; ++y)
        for (int x = 0; x < picture.size; ++x)
            image.setPixel(x, y, 0xFF000000u | picture.At(x, y));
    return image;
}

// Little-endian fields of the icon file's header and directory.
void Append16(std::string& out, unsigned value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// Low half first: 0x00012345 is written as the bytes 45 23 01 00.
void Append32(std::string& out, std::uint32_t value)
{
    Append16(out, value & 0xFFFF);
    Append16(out, value >> 16);
}

}  // namespace

bool WritePng(const IconPicture& picture, const std::filesystem::path& path)
{
    return ToImage(picture).save(QString::fromStdU16String(path.u16string()), "PNG");
}

bool WriteIco(const std::vector<IconPicture>& pictures, const std::filesystem::path& path)
{
    std::vector<QByteArray> pngs;
    for (const IconPicture& picture : pictures) {
        // The directory has one byte for an edge, with 256 stored as 0, so a larger size cannot be
        // expressed. The check comes before the output file is opened.
        if (picture.size < 1 || picture.size > 256)
            return false;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!ToImage(picture).save(&buffer, "PNG"))
            return false;
        pngs.push_back(png);
    }
    // The header, one 16-byte directory entry per picture, then the pictures.
    std::string file;
    Append16(file, 0);
    Append16(file, 1);  // an icon, not a cursor
    Append16(file, static_cast<unsigned>(pictures.size()));
    // Offsets count from the start of the file. With six pictures the first one lies at 6 + 16 * 6
    // = 102, and each further one follows by the length of the one before.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const unsigned edge = pictures[i].size == 256 ? 0 : static_cast<unsigned>(pictures[i].size);  // 0 means 256
        file.push_back(static_cast<char>(edge));
        file.push_back(static_cast<char>(edge));
        file.push_back(0);  // no palette
        file.push_back(0);
        Append16(file, 1);   // colour planes
        Append16(file, 32);  // bits per pixel
        Append32(file, static_cast<std::uint32_t>(pngs[i].size()));
        Append32(file, offset);
        offset += static_cast<std::uint32_t>(pngs[i].size());
    }
    // The order must be that of the directory entries, since their offsets were summed in it.
    for (const QByteArray& png : pngs)
        file.append(png.constData(), static_cast<std::size_t>(png.size()));
    std::ofstream out(path, std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    // Flushing first brings a late write error into the result; a stream that never opened also
    // gives false.
    return static_cast<bool>(out.flush());
}

// The polygon uses design coordinates directly while the squares pass through ToPixels, so the
// rules must have size 32 and inset 0 for the two to line up.
bool WriteSvg(const SizeRules& rules, const std::filesystem::path& path)
{
    const std::string frame = Units(DesignFrame);
    // SVG centres a stroke on its outline. A frame of width 1 therefore runs from 0.5 with a side
    // of 31, and its outer edge meets 0 and 32.
    const double inset = rules.frame / 2.0;
    std::ofstream out(path);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << frame << "\" height=\"" << frame
        << "\" viewBox=\"0 0 " << frame << ' ' << frame << "\">\n"
        << "  <rect x=\"" << Units(inset) << "\" y=\"" << Units(inset) << "\" width=\""
        << Units(DesignFrame - rules.frame) << "\" height=\"" << Units(DesignFrame - rules.frame) << "\" fill=\""
        << Hex(Paper.rgb) << "\" stroke=\"" << Hex(Frame.rgb) << "\" stroke-width=\"" << rules.frame << "\"/>\n"
        << "  <polygon points=\"";
    const char* separator = "";
    for (const DesignPoint vertex : TriangleVertices) {
        out << separator << Units(vertex.x) << ',' << Units(vertex.y);
        separator = " ";
    }
    out << "\" fill=\"none\" stroke=\"" << Hex(Edge.rgb) << "\" stroke-width=\"" << rules.edge << "\"/>\n";
    for (const DesignPoint vertex : TriangleVertices)
        out << SvgSquare(rules, vertex, rules.vertex, Vertex.rgb);
    out << SvgSquare(rules, Root, rules.root, RootMark.rgb);
    for (int i = 0; i < rules.iterates; ++i)
        out << SvgSquare(rules, Iterates[i], rules.iterate, Iterate.rgb);
    out << "</svg>\n";
    return static_cast<bool>(out.flush());
}
