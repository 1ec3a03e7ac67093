// A dropping on the floor: a small brown swirl of three stacked rings and a curled tip, glossy
// and without a face.
#pragma once

#include <string>

#include "content/models/ModelBuilder.h"

namespace wumple::content {

struct KakaModel {
    float size = 0.2f;  // width of the bottom ring
    platform::Color color = platform::Color::Hex(0x8a5a3c);

    // Root (named `name`, origin on the floor under the swirl) -> "Ring0".."Ring2", "Tip", "Shine".
    platform::GameObject* Build(ModelBuilder& b, platform::GameObject* parent, std::string name = "Kaka") const;
    // Height of the built swirl, tip included.
    float height() const { return size * 0.78f; }
};

}  // namespace wumple::content
