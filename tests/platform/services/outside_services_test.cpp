/*
 * Checks the services that talk to the world outside the game: analytics, notifications and review
 * requests. The file-backed ones get a directory of their own, and a second instance or the raw
 * file shows what really reached the disk. The recording ones keep what they were asked to do, for
 * the test to take or count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime/Log.h"
#include "platform/services/FileNotifications.h"
#include "platform/services/JsonlAnalytics.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingReviewService.h"
#include "platform/services/TeeAnalytics.h"

using namespace wumple::platform;
namespace fs = std::filesystem;

namespace {

// Gives the time the test sets, so the timestamps in the written lines can be compared exactly.
struct FixedClock : Clock {
    DateTime now{2024, 3, 9, 7, 5, 2};
    DateTime Now() const override { return now; }
};

// Read as binary so that line ends and control bytes arrive unchanged.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ServiceFilesTest : ::testing::Test {
    fs::path dir;
    Log log;
    LogCapture captured;
    void SetUp() override {
        // The test name and process id keep tests that run side by side out of each other's
        // directory; what an earlier run left there is removed first.
        dir = fs::temp_directory_path() /
              ("wumple_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(getpid()));
        fs::remove_all(dir);
        log.SetSink(captured.sink());
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ServiceFilesTest, AnalyticsAppendsJsonLinesOnFlushAndAtDestruction) {
    FixedClock clock;
    {
        JsonlAnalytics a(dir, &clock, &log);
        a.Event("AppStart");
        EXPECT_FALSE(fs::exists(a.path()));  // buffered
        a.Flush();
        clock.now = DateTime{2024, 3, 9, 7, 6, 3};
        // Not flushed by hand: leaving the block destroys the service, which has to write it. The
        // quote and the line break must come out escaped, or the record would no longer be one
        // line.
        a.Event("Fed \"carrot\"\n");
    }
    // A new instance on the same directory adds to the file and keeps the two lines already there.
    JsonlAnalytics again(dir, &clock, &log);
    again.Event("AppStart");
    again.Flush();
    EXPECT_EQ(ReadAll(dir / "analytics.jsonl"),
              "{\"time\":\"2024-03-09 07:05:02\",\"event\":\"AppStart\"}\n"
              "{\"time\":\"2024-03-09 07:06:03\",\"event\":\"Fed \\\"carrot\\\"\\n\"}\n"
              "{\"time\":\"2024-03-09 07:06:03\",\"event\":\"AppStart\"}\n");
    EXPECT_TRUE(captured.lines.empty());
}

TEST_F(ServiceFilesTest, AnalyticsWriteFailureIsLoggedOnce) {
    fs::create_directories(dir);
    // A plain file where the service expects its directory makes the writes fail.
    std::ofstream(dir / "file") << "not a directory";
    FixedClock clock;
    JsonlAnalytics a(dir / "file", &clock, &log);
    for (int i = 0; i < 3; ++i) {
        a.Event("Tick");
        a.Flush();
    }
    EXPECT_EQ(captured.lines.size(), 1u);
    // Events that could not be written are dropped, so the buffer doesn't grow while the disk
    // keeps failing.
    EXPECT_EQ(a.buffered(), 0u);
}

TEST(AnalyticsTee, RecordsWhatItPassesOnSinceTheLastTake) {
    RecordingAnalytics first, second;
    TeeAnalytics tee({&first, &second});
    tee.Event("A");
    tee.Event("B");
    EXPECT_EQ(first.TakeEvents(), (std::vector<std::string>{"A", "B"}));
    tee.Event("C");
    tee.Flush();
    // Taking empties the list, so A and B don't come back.
    EXPECT_EQ(first.TakeEvents(), (std::vector<std::string>{"C"}));
    // Nothing was taken from second, and its total shows that the tee passed on all three events.
    EXPECT_EQ(second.totalCount(), 3u);
    EXPECT_EQ(second.flushCount(), 1);
}

TEST_F(ServiceFilesTest, NotificationsSurviveARestart) {
    // Holds what JSON has to escape (quotes, line break, backslash, tab, control byte) and a
    // two-byte UTF-8 letter, all of which must read back unchanged.
    ScheduledNotification hungry{"Hungry \"now\"", "Line one\nline two \\ \xc3\xa9\t\x01", "pet",
                                 DateTime{2024, 3, 9, 18, 0, 0}, "icon_small", "icon_large"};
    ScheduledNotification sleepy{"Sleepy", "", "pet", DateTime{2024, 3, 10, 8, 30, 0}, "", ""};
    {
        FileNotifications n(dir, &log);
        n.RegisterChannel({"pet", "Pet", "News from your pet"});
        n.RegisterChannel({"pet", "Pet", "Renamed"});  // same id: replaced
        n.Schedule(hungry);
        n.Schedule(sleepy);
        auto events = n.TakeEvents();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1].ToString(), "schedule 2024-03-10 08:30:00 [pet] Sleepy: ");
        EXPECT_TRUE(n.TakeEvents().empty());
    }
    FileNotifications back(dir, &log);
    // Both the content and the order in which they were scheduled survive.
    EXPECT_EQ(back.Pending(), (std::vector<ScheduledNotification>{hungry, sleepy}));
    EXPECT_EQ(back.channels(), (std::vector<NotificationChannel>{{"pet", "Pet", "Renamed"}}));
    EXPECT_TRUE(captured.lines.empty());

    back.CancelAll();
    EXPECT_EQ(back.TakeEvents().at(0).kind, NotificationEvent::Kind::CancelledAll);
    // Opened while back is still alive, so the cancel must have been written at once and not at
    // destruction. Channels are kept.
    FileNotifications afterCancel(dir, &log);
    EXPECT_TRUE(afterCancel.Pending().empty());
    EXPECT_EQ(afterCancel.channels().size(), 1u);
}

TEST_F(ServiceFilesTest, DamagedNotificationsFileIsMovedAsideAndStartsEmpty) {
    const char* damaged[] = {
        "{\"channels\": [], \"pending\": [",                                             // cut short
        "",                                                                              // empty
        "garbage\x01",                                                                  // not JSON
        "{\"channels\": [], \"pending\": [{\"title\": \"x\", \"deliveryTime\": \"soon\"}]}",  // bad date
        "[1, 2, 3]",                                                                     // wrong shape
    };
    for (const char* text : damaged) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "notifications.json") << text;
        // Cleared for each text, so the count below is of this file's warning alone.
        captured.lines.clear();
        FileNotifications n(dir, &log);
        EXPECT_TRUE(n.Pending().empty()) << text;
        EXPECT_EQ(captured.lines.size(), 1u) << text;
        EXPECT_TRUE(fs::exists(dir / "notifications.json.damaged")) << text;
        n.Schedule({"t", "b", "c", DateTime{2024, 1, 1, 0, 0, 0}, "", ""});  // warns: unknown channel
        // The notification is kept despite its unknown channel, and a second instance can read it:
        // the damaged file no longer stands in the way.
        EXPECT_EQ(FileNotifications(dir, &log).Pending().size(), 1u) << text;
    }
}

TEST(ReviewService, ResultsArriveAtTheNextStepNotInsideTheCall) {
    RecordingReviewService review;
    std::vector<std::string> got;
    review.RequestReview([&](bool ok) {
        got.push_back(ok ? "request ok" : "request failed");
        // Asked for from inside a callback, during a Step: the answer waits for the following Step
        // and doesn't arrive in the same one.
        review.LaunchReview([&] { got.push_back("launched"); });
    });
    EXPECT_TRUE(got.empty());
    review.Step();
    EXPECT_EQ(got, (std::vector<std::string>{"request ok"}));
    review.Step();
    EXPECT_EQ(got.back(), "launched");
    review.requestSucceeds = false;
    review.RequestReview([&](bool ok) { got.push_back(ok ? "request ok" : "request failed"); });
    review.Step();
    EXPECT_EQ(got.back(), "request failed");
    // A request that fails is counted as well.
    EXPECT_EQ(review.requests(), 2);
    EXPECT_EQ(review.launches(), 1);
}

}  // namespace
