// The clocks' UTC reading: the local time less the zone's offset, moving with the clock.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock/SimulatedClock.h"
#include "platform/clock/SystemClock.h"

using namespace wumple::platform;

TEST(UtcClock, TheSimulatedClockKeepsItsZoneAsItMoves) {
    SimulatedClock clock(DateTime{2024, 5, 1, 10, 0, 0});
    clock.SetZoneOffset(2 * 3600);
    EXPECT_EQ(clock.UtcNow(), (DateTime{2024, 5, 1, 8, 0, 0}));
    clock.Advance(90.5);
    clock.Shift(3600);
    EXPECT_EQ(SecondsBetween(clock.UtcNow(), clock.Now()), 2 * 3600);
    // Local time is 10:00:00 plus 90.5 s plus an hour, so 11:01:30, and two hours less in UTC.
    EXPECT_EQ(clock.UtcNow(), (DateTime{2024, 5, 1, 9, 1, 30}));
}

TEST(UtcClock, TheSystemClocksOffsetMovesBothReadings) {
    SystemClock clock;
    const int64_t zone = clock.ZoneOffset();
    // UTC+14 is the widest zone offset in use.
    EXPECT_LE(std::abs(zone), 14 * 3600);
    clock.SetOffset(86400);
    // The hour of slack covers a daylight-saving change within the shifted day.
    EXPECT_NEAR(static_cast<double>(SecondsBetween(clock.UtcNow(), clock.Now())), static_cast<double>(zone), 3600.0);
}
