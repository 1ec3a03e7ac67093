// The egg the pet hatches from: a speckled shell whose cracks grow as hatching nears.
#pragma once

#include <string>

#include "content/models/ModelBuilder.h"

namespace wumple::content {

struct EggModel {
    float height = 0.6f;
    float width = 0.46f;
    platform::Color shell = platform::Color::Hex(0xfff4e0);
    platform::Color speckle = platform::Color::Hex(0xf5b8c8);
    int crackLevel = 0;
    int maxCrackLevel = 3;

    // Root (named `name`, origin at the bottom of the egg) -> "Shell".
    platform::GameObject* Build(ModelBuilder& b, platform::GameObject* parent, std::string name = "Egg") const;
    // Repaints the shell of a built egg with `level` cracks (clamped to 0..maxCrackLevel).
    void SetCracks(platform::GameObject* root, int level) const;
};

}  // namespace wumple::content
