// The headless runner's clock: starts at a given date-time and moves by frame time, so a scripted
// run sees the same dates every time.
#pragma once

#include "platform/clock/Clock.h"

namespace wumple::platform {

class SimulatedClock : public Clock {
public:
    explicit SimulatedClock(DateTime start = {}) : seconds_(start.ToSeconds()) {}
    DateTime Now() const override { return DateTime::FromSeconds(seconds_); }
    // Local time minus the zone's offset, which moves along with every advance and shift.
    DateTime UtcNow() const override { return DateTime::FromSeconds(seconds_ - zoneOffset_); }
    // Seconds the local time is ahead of UTC.
    void SetZoneOffset(int64_t seconds) { zoneOffset_ = seconds; }
    // Frame time; the fraction below a second is carried, so 60 frames of 1/60 s make one second.
    void Advance(double seconds);
    // A script's jump forward or back in whole seconds; the carried fraction is kept.
    void Shift(int64_t seconds) { seconds_ += seconds; }
    void Set(const DateTime& t) {
        seconds_ = t.ToSeconds();
        fraction_ = 0;
    }
    double fraction() const { return fraction_; }

private:
    int64_t seconds_;
    int64_t zoneOffset_ = 0;
    double fraction_ = 0;  // always in [0, 1)
};

}  // namespace wumple::platform
