# Writes OUTPUT, a C++ source that holds the catalogue INPUT (a .qm file) as
# bytes and registers it as the translation resource NAME.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# 16 bytes a line.
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE ${OUTPUT} "// Made from ${NAME}.qm at build time by embed_catalogue.cmake.
#include \"resources/resources.h\"

namespace {

const unsigned char catalogue[] = {
    ${bytes}
};

[[maybe_unused]] const bool registered =
    (RegisterTranslationResource(\"${NAME}\", catalogue, sizeof catalogue), true);

}  // namespace
")
