// The creature mode's new game, run once by the tutorial's first step: 100 coins, no
// development or experience, level 1; and a first stock of every food.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ZB_ScoreCoinsMain;
class ZB_Development;
class ZB_Experience;
class Levels;
class ZB_AgeIcon;

class ZB_NewGame : public platform::Component {
    WUMPLE_COMPONENT(ZB_NewGame)
public:
    ZB_ScoreCoinsMain* zb_scoreCoinsMain = nullptr;
    platform::GameObject* contentFoodButtons = nullptr;
    ZB_Development* zb_development = nullptr;
    ZB_Experience* zb_experience = nullptr;
    Levels* levels = nullptr;
    ZB_AgeIcon* zb_ageIcon = nullptr;
    bool j = false;  // the new game is done
    bool a = false;  // the food stock is done

    void NewGame();
    void CountProduct();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
