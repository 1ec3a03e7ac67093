// The gift panel's hat picture, plain flavour.
#pragma once

#include "rewards/GiftHatImage.h"

namespace wumple {

class ChangeGiftHatImage : public GiftHatImage {
    WUMPLE_COMPONENT(ChangeGiftHatImage)
public:
    ChangeGiftHatImage() : GiftHatImage(AdFlavour::Plain) {}
};

}  // namespace wumple
