// Turns the pet's age stage into drain rates: one band time (hunger 100 -> 0) per age band, the
// other needs last longer by fixed factors.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;

class SpeedValueParam : public platform::Component {
    WUMPLE_COMPONENT(SpeedValueParam)
public:
    // Band times: minutes as set in the scene, seconds once the component has started.
    float timeNull_2_4 = 100;
    float timeNull_5_7 = 100;
    float timeNull_8 = 100;

    float timeNullHunger = 0, timeNullHappiness = 0, timeNullToilet = 0, timeNullSleep = 0, timeNullSick = 0;
    float speedValueHunger = 0, speedValueHappiness = 0, speedValueToilet = 0, speedValueSleep = 0,
          speedValueSick = 0;

    AgePlayer* agePlayer = nullptr;

    void UpdateSpeedValue();
    void UpdateParams(float timeNullAge);

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
