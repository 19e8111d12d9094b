#include "icon_files.h"

#include <QImage>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

char PaletteKey(unsigned rgb)
{
    for (const PaletteColour& colour : Palette)
        if (colour.rgb == rgb)
            return colour.key;
    throw std::invalid_argument("a pixel outside the palette");
}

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
    const double x = SquareStart(at.x, rules, side), y = SquareStart(at.y, rules, side);
    return "  <rect x=\"" + Units(x) + "\" y=\"" + Units(y) + "\" width=\"" + Units(side) + "\" height=\"" +
           Units(side) + "\" fill=\"" + Hex(rgb) + "\"/>\n";
}

}  // namespace

bool WritePng(const IconPicture& picture, const std::string& path)
{
    QImage image(picture.size, picture.size, QImage::Format_RGB32);
    for (int y = 0; y < picture.size; ++y)
        for (int x = 0; x < picture.size; ++x)
            image.setPixel(x, y, 0xFF000000u | picture.At(x, y));
    return image.save(QString::fromStdString(path), "PNG");
}

bool WriteXpm(const IconPicture& picture, const std::string& name, const std::string& path)
{
    std::ofstream out(path);
    out << "/* XPM */\n"
        << "// Made at build time from the icon's design; edit the design, not this file.\n"
        << "static const char* const " << name << "[] = {\n"
        << "    \"" << picture.size << ' ' << picture.size << ' ' << std::size(Palette) << " 1\",\n";
    for (const PaletteColour& colour : Palette)
        out << "    \"" << colour.key << " c " << Hex(colour.rgb) << "\",\n";
    for (int y = 0; y < picture.size; ++y) {
        out << "    \"";
        for (int x = 0; x < picture.size; ++x)
            out << PaletteKey(picture.At(x, y));
        out << "\",\n";
    }
    out << "};\n";
    return static_cast<bool>(out.flush());
}

bool WriteSvg(const SizeRules& rules, const std::string& path)
{
    const std::string frame = Units(DesignFrame);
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
