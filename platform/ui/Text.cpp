/*
 * Exposes a label's text, size, weight and alignment to the console, both alignments by index 0 to
 * 2.
 */
#include "platform/ui/Text.h"

#include "platform/ui/ReflectEnum.h"

namespace wumple::platform {

void Text::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("text", text);
    r.Field("fontSize", fontSize);
    r.Field("bold", bold);
    ReflectEnum(r, "alignH", alignH, 3);
    ReflectEnum(r, "alignV", alignV, 3);
}

}  // namespace wumple::platform
