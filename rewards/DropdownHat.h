// The reward wardrobe's drop-down, plain flavour: a hat declined with its stage gift is won by watching an ad.
#pragma once

#include "rewards/HatDropdown.h"

namespace wumple {

class DropdownHat : public HatDropdown {
    WUMPLE_COMPONENT(DropdownHat)
public:
    DropdownHat() : HatDropdown(AdFlavour::Plain) {}
};

}  // namespace wumple
