// How far QA may move the device clock: the script's clock and restart moves stay within 100
// years of the real time in all; a move beyond is refused and leaves the clock and the game as
// they were.
#include <gtest/gtest.h>

#include <sstream>

#include "app/App.h"
#include "app/ScriptRunner.h"
#include "platform/prefs/TempDir.h"

using namespace wumple;
using namespace wumple::app;

namespace {

TEST(ClockMoves, AreHeldWithinAHundredYearsOfTheRealTime) {
    constexpr int64_t kMax = platform::kMaxClockShiftSeconds;
    ASSERT_EQ(kMax, 3155695200);
    platform::testing::TempDir dir;
    AppOptions options;
    options.headless = true;
    options.saveDir = dir / "save";
    App app(options, true);
    std::string error;
    ASSERT_TRUE(app.Start(error)) << error;
    const platform::DateTime start = app.deviceClock().Now();
    std::ostringstream out;
    ScriptRunner runner(app, out);

    // In order on one game: the offset after each line counts every move before it.
    struct Case {
        std::string line;
        bool refused;
        int64_t offset;  // from the start, after the line
    } cases[] = {
        {"clock +" + std::to_string(kMax + 1), true, 0},
        {"clock -9223372036854775808", true, 0},
        {"restart 9223372036854775807", true, 0},
        {"clock +" + std::to_string(kMax), false, kMax},
        {"clock +1", true, kMax},
        {"restart 1", true, kMax},
        {"restart -" + std::to_string(kMax), false, 0},
        {"clock -" + std::to_string(kMax + 1), true, 0},
        {"restart -" + std::to_string(kMax), false, -kMax},
    };
    int n = 0;
    for (const Case& c : cases) {
        const auto status = runner.RunLine(c.line, ++n);
        EXPECT_EQ(status == ScriptRunner::Status::Error, c.refused) << c.line << ": " << runner.error();
        if (c.refused) {
            EXPECT_NE(runner.error().find("more than 100 years (3155695200 s) from the real time"), std::string::npos)
                << runner.error();
        }
        EXPECT_TRUE(app.running()) << c.line;
        EXPECT_EQ(platform::SecondsBetween(start, app.deviceClock().Now()), c.offset) << c.line;
    }
}

}  // namespace
