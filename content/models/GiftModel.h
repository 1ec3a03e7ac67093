// A wrapped present: box, ribbons and a bow, with a lid that hinges open at the back.
#pragma once

#include <string>

#include "content/models/ModelBuilder.h"

namespace wumple::content {

struct GiftModel {
    float size = 0.4f;
    platform::Color paper = platform::Color::Hex(0x7cc8ff);
    platform::Color ribbon = platform::Color::Hex(0xff5a7a);

    // Root (origin at the bottom centre) -> "Box" (with "RibbonX", "RibbonZ") and "Lid", whose
    // pivot is its back edge so rotating it about X opens the present; the "Bow" sits on it.
    platform::GameObject* Build(ModelBuilder& b, platform::GameObject* parent, std::string name = "Gift") const;
};

}  // namespace wumple::content
