// Turns the pet's age stage into drain rates: one band time (hunger 100 -> 0) per age band, the
// other needs last longer by fixed factors.
#pragma once

#include "core/DrainRates.h"

#include <array>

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

    // How much longer than hunger each need takes to empty: hunger, happiness, toilet, sleep, health.
    static constexpr std::array<float, 5> kFactors = kDrainFactors;
    // The drain rates (need points per second) of a band whose hunger empties in bandSeconds,
    // in the order of kFactors. The tuning check holds them to finite numbers.
    static std::array<float, 5> DrainRates(float bandSeconds);

    void Start() override;
    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
