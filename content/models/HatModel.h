// The pet's twelve hats, in the wardrobe's order, each a small tree of round parts. A hat's
// origin is the middle of its base, its front faces +Z, and it is sized for a head of
// kHeadRadius: the hat point on each stage model scales it to that model's head.
#pragma once

#include <string>
#include <vector>

#include "content/models/ModelBuilder.h"

namespace wumple::content {

struct HatModel {
    static constexpr float kHeadRadius = 0.27f;
    // Where each model keeps the point a hat is put on.
    static constexpr const char* kPointName = "HatPoint";

    // Object names of the hats, also the order of the wardrobe: crown, plain hat, clown, cook,
    // snail, propeller cap, feather headdress, shamrock top hat, witch, halo, viking, party hat.
    static const std::vector<std::string>& Names();
    static int Count() { return static_cast<int>(Names().size()); }
    // Builds hat `index` (0 .. Count()-1) under parent; null for an index out of range.
    static platform::GameObject* Build(ModelBuilder& b, platform::GameObject* parent, int index);
};

}  // namespace wumple::content
