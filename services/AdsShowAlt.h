// The ad-offer controller, Alt flavour: its ads go to network B.
#pragma once

#include "services/AdOffer.h"

namespace wumple {

class AdsShowAlt : public AdOffer {
    WUMPLE_COMPONENT(AdsShowAlt)
public:
    AdsShowAlt() : AdOffer(AdFlavour::Alt) {}
};

}  // namespace wumple
