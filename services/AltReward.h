// The reward handler, Alt flavour: its ads go to network B.
#pragma once

#include "services/AdReward.h"

namespace wumple {

class AltReward : public AdReward {
    WUMPLE_COMPONENT(AltReward)
public:
    AltReward() : AdReward(AdFlavour::Alt) {}
};

}  // namespace wumple
