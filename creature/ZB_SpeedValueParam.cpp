/*
 * Recomputes the drain rates every frame from timeNull_1, so a change to that time is picked up at
 * the next Update.
 */
#include "creature/ZB_SpeedValueParam.h"

#include "core/DrainRates.h"

namespace wumple {

// Hands over the whole component, not just the time. A different time passed in here holds only
// until the next Update, which applies timeNull_1 again.
void ZB_SpeedValueParam::UpdateParams(float timeNullAge) { ApplyDrainTime(*this, timeNullAge); }

void ZB_SpeedValueParam::UpdateSpeedValue() { UpdateParams(timeNull_1); }

// Must run just once on the scene's values, since nothing records that it has: 240 minutes become
// 14400 seconds, and a second call would make them 864000.
void ZB_SpeedValueParam::MinSecTimeNull() {
    timeNull_1 *= 60;
    timeNull_2 *= 60;
    timeNull_3 *= 60;
}

void ZB_SpeedValueParam::Update() { UpdateSpeedValue(); }

void ZB_SpeedValueParam::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("timeNull_1", timeNull_1);
    r.Field("timeNull_2", timeNull_2);
    r.Field("timeNull_3", timeNull_3);
    r.Field("speedValueHunger", speedValueHunger);
    r.Field("speedValueHappiness", speedValueHappiness);
    r.Field("speedValueToilet", speedValueToilet);
    r.Field("speedValueSleep", speedValueSleep);
    r.Field("speedValueSick", speedValueSick);
    r.Field("speedSleep", speedSleep);
    r.Field("timeNullHunger", timeNullHunger);
    r.Field("timeNullHappiness", timeNullHappiness);
    r.Field("timeNullToilet", timeNullToilet);
    r.Field("timeNullSleep", timeNullSleep);
    r.Field("timeNullSick", timeNullSick);
    r.Op("UpdateParams", this, &ZB_SpeedValueParam::UpdateParams);
    r.Op("UpdateSpeedValue", this, &ZB_SpeedValueParam::UpdateSpeedValue);
    r.Op("MinSecTimeNull", this, &ZB_SpeedValueParam::MinSecTimeNull);
}

}  // namespace wumple
