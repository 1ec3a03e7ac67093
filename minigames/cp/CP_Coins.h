// The coins that fly from the pet to the score coin after a donut: one every 0.05 s, then the
// score coin rings and bumps. The points were added in one step before they fly.
#pragma once

#include "minigames/CoinFlights.h"
#include "platform/scene/Component.h"

namespace wumple {

class CP_Score;
class CP_Jump;
class CP_GameSound;

class CP_Coins : public platform::Component {
    WUMPLE_COMPONENT(CP_Coins)
public:
    CoinFlights coins;  // coinPoint, the coin icon template, coinParentObj, scoreCoin, its animator
    CP_Score* cp_Score = nullptr;
    CP_Jump* cp_Jump = nullptr;
    CP_GameSound* cp_GameSound = nullptr;

    void CoinsStart(int count);

    void Awake() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
