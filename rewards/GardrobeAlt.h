// The reward wardrobe, Alt flavour: its ads go to network B.
#pragma once

#include "rewards/HatWardrobe.h"

namespace wumple {

class GardrobeAlt : public HatWardrobe {
    WUMPLE_COMPONENT(GardrobeAlt)
public:
    GardrobeAlt() : HatWardrobe(AdFlavour::Alt) {}
};

}  // namespace wumple
