// The reward wardrobe, plain flavour: its ads go to network A.
#pragma once

#include "rewards/HatWardrobe.h"

namespace wumple {

class Gardrobe : public HatWardrobe {
    WUMPLE_COMPONENT(Gardrobe)
public:
    Gardrobe() : HatWardrobe(AdFlavour::Plain) {}
};

}  // namespace wumple
