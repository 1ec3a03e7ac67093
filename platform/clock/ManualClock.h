// A clock that only moves when told to, for tests.
#pragma once

#include "platform/clock/Clock.h"

namespace wumple::platform {

class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start = {}) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(const DateTime& t) { now_ = t; }
    void Advance(int64_t seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

}  // namespace wumple::platform
