// The real device clock (local wall time), shifted by a fixed offset so QA can jump ahead.
#pragma once

#include "platform/clock/Clock.h"

namespace wumple::platform {

class SystemClock : public Clock {
public:
    explicit SystemClock(int64_t offsetSeconds = 0) : offset_(offsetSeconds) {}
    DateTime Now() const override;
    DateTime UtcNow() const override;
    // Seconds the local time is ahead of UTC right now.
    int64_t ZoneOffset() const { return SecondsBetween(UtcNow(), Now()); }
    // From --clock-offset: seconds added to the real time.
    void SetOffset(int64_t seconds) { offset_ = seconds; }
    int64_t offset() const { return offset_; }

private:
    int64_t offset_;
};

}  // namespace wumple::platform
