// The gift panel's hat picture, no-ads flavour.
#pragma once

#include "rewards/GiftHatImage.h"

namespace wumple {

class ChangeGiftHatImageNOads : public GiftHatImage {
    WUMPLE_COMPONENT(ChangeGiftHatImageNOads)
public:
    ChangeGiftHatImageNOads() : GiftHatImage(AdFlavour::NOads) {}
};

}  // namespace wumple
