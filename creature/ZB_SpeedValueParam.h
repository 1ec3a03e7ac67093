// The creature's drain rates: one hunger time (minutes in the scene, seconds once converted) and
// the other needs lasting longer by fixed factors.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class ZB_SpeedValueParam : public platform::Component {
    WUMPLE_COMPONENT(ZB_SpeedValueParam)
public:
    // Minutes as set in the scene, seconds after MinSecTimeNull. Only the first drives the rates.
    float timeNull_1 = 240, timeNull_2 = 360, timeNull_3 = 480;

    float speedValueHunger = 0, speedValueHappiness = 0, speedValueToilet = 0, speedValueSleep = 0,
          speedValueSick = 0;
    float speedSleep = 0.1f;  // sleep refilled per second of time away asleep
    float timeNullHunger = 0, timeNullHappiness = 0, timeNullToilet = 0, timeNullSleep = 0, timeNullSick = 0;

    void UpdateParams(float timeNullAge);
    void UpdateSpeedValue();
    void MinSecTimeNull();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
