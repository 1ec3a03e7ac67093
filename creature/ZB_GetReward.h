// The level-up reward panel: coins and experience for reaching the new level, paid with their
// flights when claimed.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Text;
}

namespace wumple {

class ZB_GetCoins;
class ZB_GetExperience;
class Levels;
class ZB_AgeIcon;

class ZB_GetReward : public platform::Component {
    WUMPLE_COMPONENT(ZB_GetReward)
public:
    platform::GameObject* GetRewardObj = nullptr;
    platform::Text* expText = nullptr;
    platform::Text* coinText = nullptr;
    ZB_GetCoins* zb_getCoins = nullptr;
    ZB_GetExperience* zb_GetExperience = nullptr;
    int coinAdd = 0, expAdd = 0;
    Levels* levels = nullptr;
    ZB_AgeIcon* zb_AgeIcon = nullptr;

    void GetAgeReward();
    void ClaimAgeReward();

    void Reflect(platform::Reflector& r) override;

private:
    void Open(int coins, int exp);
};

}  // namespace wumple
