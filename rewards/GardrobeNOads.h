// The reward wardrobe, no-ads flavour: a hat asked for is granted at once.
#pragma once

#include "rewards/HatWardrobe.h"

namespace wumple {

class GardrobeNOads : public HatWardrobe {
    WUMPLE_COMPONENT(GardrobeNOads)
public:
    GardrobeNOads() : HatWardrobe(AdFlavour::NOads) {}
};

}  // namespace wumple
