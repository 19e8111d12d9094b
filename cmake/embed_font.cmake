# Writes OUTPUT, a C++ source that holds the font file INPUT as the bytes
# of shipped_font.h.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(name ${INPUT} NAME)
file(WRITE ${OUTPUT} "// Made from ${name} at build time by embed_font.cmake.
#include \"platform/shipped_font.h\"

const unsigned char ShippedFont[] = {
    ${bytes}
};
const std::size_t ShippedFontSize = sizeof ShippedFont;
")
