# Writes the bytes of INPUT as a C++ array into OUTPUT, so the game needs no font file at run time.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
"// Generated from ${INPUT} at build time; do not edit.
#include \"platform/backend/gl/EmbeddedFont.h\"

namespace wumple::platform {

alignas(4) const unsigned char kUiFontData[] = {
${bytes}
};
const std::size_t kUiFontSize = ${size};

}  // namespace wumple::platform
")
