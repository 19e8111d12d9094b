// Draws trisecant's icon from its design: one PNG per size in a hicolor
// tree, the same pictures in one Windows icon (trisecant.ico), the scalable
// SVG.
// Usage: make_icons OUTPUT-DIR ICON-NAME SIZE...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "icon_design.h"
#include "icon_files.h"
#include "icon_raster.h"

namespace {

// The result points into the constant table and stays valid for the whole run; null means that the
// table has no such size.
const SizeRules* RulesFor(int size)
{
    for (const SizeRules& rules : SizeRulesTable)
        if (rules.size == size)
            return &rules;
    return nullptr;
}

bool Fail(const std::string& message)
{
    std::fprintf(stderr, "make_icons: %s\n", message.c_str());
    return false;
}

// Stops at the first failure and leaves the files written so far in place. The pictures are
// gathered in argument order, which is also their order in the Windows icon; a size given twice
// overwrites its PNG and appears twice in the icon.
bool MakeIcons(const std::filesystem::path& out, const std::string& name, int sizeCount, char** sizes)
{
    std::vector<IconPicture> pictures;
    for (int i = 0; i < sizeCount; ++i) {
        // atoi gives 0 for a text without a leading number, and no rules have size 0, so such an
        // argument ends in the message below.
        const SizeRules* rules = RulesFor(std::atoi(sizes[i]));
        if (!rules)
            return Fail(std::string("no rules for the size ") + sizes[i]);
        const std::string edge = std::to_string(rules->size);
        const auto folder = out / "hicolor" / (edge + "x" + edge) / "apps";
        std::filesystem::create_directories(folder);
        const IconPicture picture = DrawIcon(*rules);
        if (!WritePng(picture, folder / (name + ".png")))
            return Fail("cannot write " + (folder / (name + ".png")).string());
        pictures.push_back(picture);
    }
    if (!WriteIco(pictures, out / "trisecant.ico"))
        return Fail("cannot write the Windows icon");
    const auto scalable = out / "hicolor" / "scalable" / "apps";
    std::filesystem::create_directories(scalable);
    if (!WriteSvg(ScalableRules, scalable / (name + ".svg")))
        return Fail("cannot write the SVG picture");
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIR ICON-NAME SIZE...\n", argv[0]);
        return 2;
    }
    // Exit code 1 means that making the icons failed, while 2 above means wrong usage.
    return MakeIcons(argv[1], argv[2], argc - 3, argv + 3) ? 0 : 1;
}
