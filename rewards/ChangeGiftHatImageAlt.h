// The gift panel's hat picture, Alt flavour.
#pragma once

#include "rewards/GiftHatImage.h"

namespace wumple {

class ChangeGiftHatImageAlt : public GiftHatImage {
    WUMPLE_COMPONENT(ChangeGiftHatImageAlt)
public:
    ChangeGiftHatImageAlt() : GiftHatImage(AdFlavour::Alt) {}
};

}  // namespace wumple
