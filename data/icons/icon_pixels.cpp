// Writes the icon's PNG pictures into a C++ source as their pixels, 32-bit
// ARGB row by row, which the source registers as the icon resource NAME at
// start-up: the program shows them without decoding a picture.
// Usage: icon_pixels OUTPUT NAME PNG...
#include <QImage>
#include <QString>
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT NAME PNG...\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Made at build time by icon_pixels from the icon's PNG pictures.\n"
           "#include <cstdint>\n\n#include \"vcl/resources.h\"\n\nnamespace {\n";
    std::string registrations;
    for (int i = 3; i < argc; ++i) {
        const QImage picture = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (picture.isNull() || picture.width() != picture.height()) {
            std::fprintf(stderr, "icon_pixels: %s is no square picture\n", argv[i]);
            return 1;
        }
        const std::string array = "picture" + std::to_string(picture.width());
        out << "\nconst std::uint32_t " << array << "[] = {";
        char pixel[32];
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                std::snprintf(pixel, sizeof pixel, "%s0x%08x,", x % 8 ? " " : "\n    ", static_cast<unsigned>(row[x]));
                out << pixel;
            }
        }
        out << "\n};\n";
        registrations += "    RegisterIconPicture(\"" + std::string(argv[2]) + "\", " + std::to_string(picture.width()) +
                         ", " + array + ");\n";
    }
    out << "\n[[maybe_unused]] const bool registered = [] {\n" << registrations << "    return true;\n}();\n\n"
        << "}  // namespace\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
