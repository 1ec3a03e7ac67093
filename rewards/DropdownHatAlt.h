// The reward wardrobe's drop-down, Alt flavour: the hats earned are saved per option, the locks follow the stage.
#pragma once

#include "rewards/HatDropdown.h"

namespace wumple {

class DropdownHatAlt : public HatDropdown {
    WUMPLE_COMPONENT(DropdownHatAlt)
public:
    DropdownHatAlt() : HatDropdown(AdFlavour::Alt) {}
};

}  // namespace wumple
