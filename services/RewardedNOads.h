// The reward handler, no-ads flavour: a request is granted at once.
#pragma once

#include "services/AdReward.h"

namespace wumple {

class RewardedNOads : public AdReward {
    WUMPLE_COMPONENT(RewardedNOads)
public:
    RewardedNOads() : AdReward(AdFlavour::NOads) {}
};

}  // namespace wumple
