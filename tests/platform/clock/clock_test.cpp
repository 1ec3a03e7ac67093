/*
 * Checks the date arithmetic and the three clocks built on it. Most dates are written as text and
 * go through At(), so a fault in DateTime::Parse would show up across these tests. The manual and
 * simulated clocks are moved by explicit calls and compared exactly, while the system clock
 * follows real time and is only compared within a tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock/ManualClock.h"
#include "platform/clock/SimulatedClock.h"
#include "platform/clock/SystemClock.h"

using wumple::platform::DateTime;
using wumple::platform::ManualClock;
using wumple::platform::SecondsBetween;
using wumple::platform::SimulatedClock;
using wumple::platform::SystemClock;

namespace {

// A text that does not parse is reported along with the text itself, and a default DateTime is
// returned so that the test can run on instead of throwing.
DateTime At(const char* text) {
    auto t = DateTime::Parse(text);
    EXPECT_TRUE(t.has_value()) << text;
    return t.value_or(DateTime{});
}

}  // namespace

TEST(DateTime, TextRoundTripsAndMatchesSecondCount) {
    // Covers both ends of the year range, 1 and 9999, a leap day and the second before 1970, whose
    // count is negative.
    for (const char* text : {"1970-01-01 00:00:00", "2000-02-29 23:59:59", "2024-12-31 12:05:09",
                             "1969-12-31 23:59:59", "0001-01-01 00:00:00", "9999-12-31 23:59:59"}) {
        const DateTime t = At(text);
        EXPECT_EQ(t.ToString(), text);
        EXPECT_EQ(DateTime::FromSeconds(t.ToSeconds()), t) << text;
    }
    EXPECT_EQ(At("1970-01-01 00:00:00").ToSeconds(), 0);
    EXPECT_EQ(At("2001-09-09 01:46:40").ToSeconds(), 1000000000);
    EXPECT_EQ(At("1969-12-31 23:59:59").ToSeconds(), -1);
}

TEST(DateTime, ParseRejectsAnythingButTheExactForm) {
    // The last entry holds a zero character where the space belongs. It needs the explicit length
    // of 19, or the string would end after the date; the literal is split so that the zeros of the
    // hour are not read as part of the escape.
    const std::vector<std::string> bad = {
        "",
        "2024-01-01",
        "2024-01-01 00:00",
        "2024-01-01T00:00:00",
        "2024/01/01 00:00:00",
        "2024-1-01 00:00:00",
        " 2024-01-01 00:00:00",
        "2024-01-01 00:00:00 ",
        "2024-01-01 00:00:0x",
        "+024-01-01 00:00:00",
        "2024-01-01 -0:00:00",
        "0000-01-01 00:00:00",
        "2024-00-10 00:00:00",
        "2024-13-10 00:00:00",
        "2024-01-00 00:00:00",
        "2024-01-32 00:00:00",
        "2024-04-31 00:00:00",
        "2023-02-29 00:00:00",
        "1900-02-29 00:00:00",
        "2024-02-30 00:00:00",
        "2024-01-01 24:00:00",
        "2024-01-01 00:60:00",
        "2024-01-01 00:00:60",
        std::string("2024-01-01\0" "00:00:00", 19),
    };
    for (const auto& s : bad) EXPECT_FALSE(DateTime::Parse(s).has_value()) << "'" << s << "'";
    // Leap days that do exist.
    EXPECT_TRUE(DateTime::Parse("2000-02-29 00:00:00"));
    EXPECT_TRUE(DateTime::Parse("2024-02-29 00:00:00"));
}

TEST(DateTime, SecondsBetweenSpansDaysMonthsAndLeapYears) {
    struct Case {
        const char* from;
        const char* to;
        int64_t seconds;
    };
    // The result is signed, to minus from, so swapped dates give a negative count. From 22:00 to
    // 01:30 the next day is 3.5 hours, or 12600 s.
    const Case cases[] = {
        {"2024-03-10 08:00:00", "2024-03-10 08:00:00", 0},
        {"2024-03-10 23:59:59", "2024-03-11 00:00:00", 1},
        {"2024-01-31 12:00:00", "2024-02-01 12:00:00", 86400},
        {"2024-02-28 00:00:00", "2024-03-01 00:00:00", 2 * 86400},  // leap year
        {"2023-02-28 00:00:00", "2023-03-01 00:00:00", 86400},
        {"2100-02-28 00:00:00", "2100-03-01 00:00:00", 86400},  // not a leap year
        {"2023-12-31 22:00:00", "2024-01-01 01:30:00", 3 * 3600 + 1800},
        {"2024-01-01 00:00:00", "2025-01-01 00:00:00", 366LL * 86400},
        {"2023-01-01 00:00:00", "2024-01-01 00:00:00", 365LL * 86400},
        {"2024-03-01 00:00:00", "2024-02-28 00:00:00", -2 * 86400},
        {"2024-01-01 00:00:10", "2024-01-01 00:00:00", -10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SecondsBetween(At(c.from), At(c.to)), c.seconds) << c.from << " -> " << c.to;
    EXPECT_EQ(At("2024-02-28 23:00:00").AddSeconds(2 * 3600), At("2024-02-29 01:00:00"));
    EXPECT_EQ(At("2024-03-01 00:00:00").AddSeconds(-1), At("2024-02-29 23:59:59"));
}

TEST(Clocks, ManualAndSimulatedMoveOnlyWhenTold) {
    ManualClock manual(At("2024-02-28 23:59:30"));
    manual.Advance(60);
    EXPECT_EQ(manual.Now(), At("2024-02-29 00:00:30"));
    manual.Set(At("2030-06-01 10:00:00"));
    EXPECT_EQ(manual.Now(), At("2030-06-01 10:00:00"));

    SimulatedClock sim(At("2024-12-31 23:59:59"));
    for (int i = 0; i < 59; ++i) sim.Advance(1.0 / 60.0);
    EXPECT_EQ(sim.Now(), At("2024-12-31 23:59:59"));  // the fraction carries, no early tick
    // Sixty binary sixtieths may add up to slightly less than 1, so the extra nanosecond makes
    // sure the second is completed.
    sim.Advance(1.0 / 60.0 + 1e-9);
    EXPECT_EQ(sim.Now(), At("2025-01-01 00:00:00"));
    sim.Advance(0.5);
    // Shift moves whole seconds and leaves the half second in place, so the next half completes
    // 23:00:01.
    sim.Shift(-3600);
    EXPECT_EQ(sim.Now(), At("2024-12-31 23:00:00"));
    sim.Advance(0.5);
    EXPECT_EQ(sim.Now(), At("2024-12-31 23:00:01"));
    // Going back rounds down, not towards zero: 23:00:01 less 1.25 s is 22:59:59.75, shown as
    // 22:59:59 with a fraction of 0.75.
    sim.Advance(-1.25);
    EXPECT_EQ(sim.Now(), At("2024-12-31 22:59:59"));
    EXPECT_NEAR(sim.fraction(), 0.75, 1e-6);
}

TEST(Clocks, SystemClockAppliesItsOffset) {
    SystemClock real;
    SystemClock ahead(2 * 86400);
    // The two clocks are read one after the other, so a second may tick in between; the 2 s on top
    // of the hour allow for that.
    const int64_t diff = SecondsBetween(real.Now(), ahead.Now());
    // Wall time: a daylight-saving change inside the two days moves it by up to an hour.
    EXPECT_NEAR(static_cast<double>(diff), 2 * 86400.0, 3600.0 + 2.0);
}
