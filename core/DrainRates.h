// The drain rule both pets follow: from the time hunger takes to empty, the others last 1.2
// (happiness), 1.1 (toilet), 1.3 (sleep) and 1.4 (health) times as long.
#pragma once

#include <array>
#include <cstddef>

namespace wumple {

// Hunger, happiness, toilet, sleep, health.
inline constexpr std::array<float, 5> kDrainFactors{1.0f, 1.2f, 1.1f, 1.3f, 1.4f};

// The five rates (points per second) of a band in which hunger empties in bandSeconds, in the
// order of kDrainFactors. The tuning check holds them to finite numbers.
inline std::array<float, 5> DrainRatesFor(float bandSeconds) {
    std::array<float, 5> rates{};
    for (std::size_t i = 0; i < rates.size(); ++i) rates[i] = 100.0f / (kDrainFactors[i] * bandSeconds);
    return rates;
}

// Sets the five drain times (seconds) and rates (points per second) of a rates component.
template <class Rates>
void ApplyDrainTime(Rates& r, float timeNullAge) {
    float* times[] = {&r.timeNullHunger, &r.timeNullHappiness, &r.timeNullToilet, &r.timeNullSleep, &r.timeNullSick};
    float* speeds[] = {&r.speedValueHunger, &r.speedValueHappiness, &r.speedValueToilet, &r.speedValueSleep,
                       &r.speedValueSick};
    const std::array<float, 5> rates = DrainRatesFor(timeNullAge);
    for (std::size_t i = 0; i < rates.size(); ++i) {
        *times[i] = kDrainFactors[i] * timeNullAge;
        *speeds[i] = rates[i];
    }
}

}  // namespace wumple
