// A line or block of UTF-8 text drawn inside its rect.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace wumple::platform {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

class Text : public Graphic {
    WUMPLE_COMPONENT(Text)
public:
    // Labels let the pointer through to the button under them unless asked otherwise.
    Text() { raycastTarget = false; }

    std::string text;  // UTF-8
    int fontSize = 24;  // canvas units
    bool bold = false;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;

    void Reflect(Reflector& r) override;
};

}  // namespace wumple::platform
