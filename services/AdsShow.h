// The ad-offer controller, plain flavour: its ads go to network A.
#pragma once

#include "services/AdOffer.h"

namespace wumple {

class AdsShow : public AdOffer {
    WUMPLE_COMPONENT(AdsShow)
public:
    AdsShow() : AdOffer(AdFlavour::Plain) {}
};

}  // namespace wumple
