// The scene's table of care amounts: how much each activity adds to the needs. Activities copy
// them at their start.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ParametrsMain : public platform::Component {
    WUMPLE_COMPONENT(ParametrsMain)
public:
    float HungerNorm = 0;  // the pet grows only while hunger is above it
    float addHappyLongTouch = 10;
    float AddHappyParovozFloat = 5;
    float AddHappyUfoFloat = 5;
    float AddHappyFishJump = 3;
    float AddHappyTVFloat = 0.1f;  // every frame the TV is on, not scaled by frame time
    float AddHappyCereal = 20;
    float AddCountHungerCereal = 20;
    float AddCountHungerFoodCook = 25;
    float AddHappyFoodCook = 25;
    float AddHappyBath = 15;
    float AddToiletCount = 30;

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
