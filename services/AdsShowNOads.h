// The ad-offer controller, no-ads flavour: what is accepted is granted at once.
#pragma once

#include "services/AdOffer.h"

namespace wumple {

class AdsShowNOads : public AdOffer {
    WUMPLE_COMPONENT(AdsShowNOads)
public:
    AdsShowNOads() : AdOffer(AdFlavour::NOads) {}
};

}  // namespace wumple
