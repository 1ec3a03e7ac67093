// The reward wardrobe's drop-down, no-ads flavour: nothing saved, the locks follow the stage.
#pragma once

#include "rewards/HatDropdown.h"

namespace wumple {

class DropdownHatNOads : public HatDropdown {
    WUMPLE_COMPONENT(DropdownHatNOads)
public:
    DropdownHatNOads() : HatDropdown(AdFlavour::NOads) {}
};

}  // namespace wumple
