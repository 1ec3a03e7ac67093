// The reward handler, plain flavour: its ads go to network A.
#pragma once

#include "services/AdReward.h"

namespace wumple {

class RewardedAds : public AdReward {
    WUMPLE_COMPONENT(RewardedAds)
public:
    RewardedAds() : AdReward(AdFlavour::Plain) {}
};

}  // namespace wumple
