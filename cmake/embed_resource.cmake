# Writes OUTPUT, a C++ source that holds the file INPUT as bytes and
# registers it at start-up as the resource NAME of the given KIND: Icon (a
# PNG picture) or Translation (a compiled catalogue, .qm).
# Usage: cmake -DKIND=... -DNAME=... -DINPUT=... -DOUTPUT=... -P embed_resource.cmake
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# 16 bytes a line.
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(input_name ${INPUT} NAME)
file(WRITE ${OUTPUT} "// Made from ${input_name} at build time by embed_resource.cmake.
#include \"vcl/resources.h\"

namespace {

const unsigned char bytes[] = {
    ${bytes}
};

[[maybe_unused]] const bool registered = (Register${KIND}Resource(\"${NAME}\", bytes, sizeof bytes), true);

}  // namespace
")
