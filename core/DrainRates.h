// The drain rule both pets follow: from the time hunger takes to empty, the others last 1.2
// (happiness), 1.1 (toilet), 1.3 (sleep) and 1.4 (health) times as long.
#pragma once

namespace wumple {

// Sets the five drain times (seconds) and rates (points per second) of a rates component.
template <class Rates>
void ApplyDrainTime(Rates& r, float timeNullAge) {
    r.timeNullHunger = timeNullAge;
    r.timeNullHappiness = 1.2f * timeNullAge;
    r.timeNullToilet = 1.1f * timeNullAge;
    r.timeNullSleep = 1.3f * timeNullAge;
    r.timeNullSick = 1.4f * timeNullAge;
    r.speedValueHunger = 100.0f / r.timeNullHunger;
    r.speedValueHappiness = 100.0f / r.timeNullHappiness;
    r.speedValueToilet = 100.0f / r.timeNullToilet;
    r.speedValueSleep = 100.0f / r.timeNullSleep;
    r.speedValueSick = 100.0f / r.timeNullSick;
}

}  // namespace wumple
