/*
 * Chooses the band time that fits the pet's current stage and has ApplyDrainTime work the drain
 * rates out from it. Start turns the band times into seconds and makes the first choice. Update
 * repeats the choice each frame, so a new stage changes the rates without anyone announcing it.
 */
#include "core/SpeedValueParam.h"

#include "core/AgePlayer.h"
#include "core/DrainRates.h"

namespace wumple {

void SpeedValueParam::UpdateSpeedValue() {
    if (!agePlayer) return;
    const int age = agePlayer->age;
    if (age >= 2 && age <= 4) {
        UpdateParams(timeNull_2_4);
    } else if (age >= 5 && age <= 7) {
        UpdateParams(timeNull_5_7);
    } else if (age >= 8 && age < agePlayer->LastStage()) {
        // The last stage is left out: if LastStage() gave 10, this band would cover 8 and 9.
        UpdateParams(timeNull_8);
    }
    // The gift box, the egg and the last stage keep the rates they had: their needs are pinned.
}

std::array<float, 5> SpeedValueParam::DrainRates(float bandSeconds) { return DrainRatesFor(bandSeconds); }

void SpeedValueParam::UpdateParams(float timeNullAge) { ApplyDrainTime(*this, timeNullAge); }

void SpeedValueParam::Start() {
    // Converted in place, so this may run only once and must come before the first choice: 100
    // minutes become 6000 seconds.
    timeNull_2_4 *= 60;
    timeNull_5_7 *= 60;
    timeNull_8 *= 60;
    UpdateSpeedValue();
}

void SpeedValueParam::Update() { UpdateSpeedValue(); }

void SpeedValueParam::Reflect(platform::Reflector& r) {
    Component::Reflect(r);
    r.Field("timeNull_2_4", timeNull_2_4);
    r.Field("timeNull_5_7", timeNull_5_7);
    r.Field("timeNull_8", timeNull_8);
    r.Field("timeNullHunger", timeNullHunger);
    r.Field("timeNullHappiness", timeNullHappiness);
    r.Field("timeNullToilet", timeNullToilet);
    r.Field("timeNullSleep", timeNullSleep);
    r.Field("timeNullSick", timeNullSick);
    r.Field("speedValueHunger", speedValueHunger);
    r.Field("speedValueHappiness", speedValueHappiness);
    r.Field("speedValueToilet", speedValueToilet);
    r.Field("speedValueSleep", speedValueSleep);
    r.Field("speedValueSick", speedValueSick);
    r.Field("agePlayer", agePlayer);
    r.Op("UpdateSpeedValue", this, &SpeedValueParam::UpdateSpeedValue);
    r.Op("UpdateParams", this, &SpeedValueParam::UpdateParams);
}

}  // namespace wumple
