// The creature room's day and night: night lighting while the creature sleeps, day lighting
// otherwise, lit the way the house's day and night are.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class Levels;
class ZB_Sleep;
class DayNight;

class ZB_DayNight : public platform::Component {
    WUMPLE_COMPONENT(ZB_DayNight)
public:
    platform::Color DaySkyBox = platform::Color::Hex(0xcfe8ff);  // the sky the day ambient comes from
    float AmbientDay = 1;
    bool isDay = true;
    Levels* levels = nullptr;
    ZB_Sleep* zb_sleep = nullptr;
    DayNight* dayNight = nullptr;  // does the lighting

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    int lit_ = -1;  // what was lit last: -1 nothing yet, 0 night, 1 day
};

}  // namespace wumple
