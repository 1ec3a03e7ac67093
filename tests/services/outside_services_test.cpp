// The outside services through the real main scene: the reminders scheduled when the game is left
// and withdrawn when it runs again, the social SDK's start, the review prompt, and the checks of
// their data at start.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/MainSceneFixture.h"
#include "core/SpeedValueParam.h"
#include "platform/data/DataFile.h"
#include "platform/services/NullSocialSdk.h"
#include "platform/services/RecordingReviewService.h"
#include "services/InAppReview.h"
#include "services/NotificationManager.h"
#include "services/SocialSdkInitialize.h"

using namespace wumple;
using namespace wumple::testing;

namespace {

// Stands in for the phone's tray. Both ways of scheduling add to pending and CancelAll empties it,
// while the counters only go up, so a test can tell one batch of four from four single calls.
struct RecordingNotifications : Notifications {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> pending;
    int cancels = 0, batches = 0, singles = 0;
    void RegisterChannel(const NotificationChannel& c) override { channels.push_back(c); }
    void CancelAll() override {
        ++cancels;
        pending.clear();
    }
    void Schedule(const ScheduledNotification& n) override {
        ++singles;
        pending.push_back(n);
    }
    void ScheduleAll(const std::vector<ScheduledNotification>& all) override {
        ++batches;
        // Appended, not replaced: a second batch would leave eight entries, which is how a
        // repeated leave would show.
        pending.insert(pending.end(), all.begin(), all.end());
    }
    std::vector<ScheduledNotification> Pending() const override { return pending; }
};

// The fixture hands the tray to the game in its constructor, so it is in place before a test calls
// Start.
struct ServicesGame : ::testing::Test, MainGame {
    RecordingNotifications tray;
    ServicesGame() { notifications = &tray; }
    // Members are destroyed before base classes, so without this Stop the game held by MainGame
    // would outlive the tray it points to.
    ~ServicesGame() override { Stop(); }  // before the tray goes
    NotificationManager& reminders() { return Get<NotificationManager>(); }
};

TEST(Reminders, ANeedIsDueWhenItReachesItsThresholdOrSoonWhenNearIt) {
    // The drain is the seconds a full 100 points take to run out. From 90 down to 30 is 60 points,
    // and 60 / 100 * 360 = 216. Within 10 points of the threshold the delay is a flat 10 instead:
    // 35 would give 18 and 40 would give 36, yet both give 10. At 41 the formula is back, 11 / 100
    // * 100 = 11, and a drain of 0 gives 0.
    struct Case {
        float value, threshold, drain, due;
    } cases[] = {{90, 30, 360, 216}, {35, 30, 360, 10}, {40, 30, 360, 10}, {41, 30, 100, 11}, {80, 30, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(NotificationManager::Delay(c.value, c.threshold, c.drain), c.due, 1e-3) << c.value << " " << c.drain;
}

TEST_F(ServicesGame, LeavingSchedulesTheFourRemindersOnceAndTheNextFrameWithdrawsThem) {
    SaveStage(4);
    Start();
    Frames(1);
    // Fatal, because the three entries are indexed right after.
    ASSERT_EQ(tray.channels.size(), 3u);
    EXPECT_EQ(tray.channels[0], (NotificationChannel{"game_channel0", "Game Alerts", "Game notifications"}));
    EXPECT_EQ(tray.channels[1], (NotificationChannel{"news_channel2", "News", "News and Events"}));
    EXPECT_EQ(tray.channels[2], (NotificationChannel{"reminder_channel1", "Reminders", "Reminders"}));
    EXPECT_EQ(tray.cancels, 2) << "at start and on the first frame";

    // The same numbers as in the delay cases above: hunger 90 with a drain of 360 is due in 216
    // seconds, and toilet 35 is close enough to its threshold of 30 for the flat 10.
    pet().hunger = 90;
    pet().toilet = 35;
    Get<SpeedValueParam>().timeNullHunger = 360;
    engine->Pause(true);
    engine->Focus(false);  // a second leave before any frame schedules nothing more
    // Four and not eight also shows that losing focus after the pause added no second set.
    ASSERT_EQ(tray.pending.size(), 4u);
    EXPECT_EQ(tray.batches, 1) << "one write for the four";
    // No frame runs between the leave and this reading, so the delays can be compared as exact
    // seconds.
    const DateTime now = clock.UtcNow();
    // The batch has a fixed order that the indices below rely on: hunger, dirt, growing up,
    // sickness.
    const ScheduledNotification& hungry = tray.pending[0];
    EXPECT_EQ(hungry.title, "I'm hungry!");
    EXPECT_EQ(hungry.body, "Feed me, please! ");
    EXPECT_EQ(hungry.channel, "reminder_channel1");
    EXPECT_EQ(hungry.smallIcon, "icon_0");
    EXPECT_EQ(hungry.largeIcon, "icon_1");
    EXPECT_EQ(SecondsBetween(now, hungry.deliveryTime), 216);
    EXPECT_EQ(tray.pending[1].title, "I'm dirty!");
    EXPECT_EQ(tray.pending[1].body, "I need to go to the toilet and take a bath! ");
    EXPECT_EQ(SecondsBetween(now, tray.pending[1].deliveryTime), 10);
    EXPECT_EQ(tray.pending[2].title, "Wow! I grew up! ");
    EXPECT_EQ(tray.pending[2].body, "Come to me, I miss you!! ");
    EXPECT_EQ(tray.pending[3].title, "I am sick!");
    EXPECT_EQ(tray.pending[3].body, "I need to go to the hospital! ");

    // Both leaves are undone before the frame runs, since it is a running frame that withdraws the
    // reminders.
    engine->Focus(true);
    engine->Pause(false);
    Frames(1);
    EXPECT_TRUE(tray.pending.empty()) << "coming back withdraws them";
}

TEST_F(ServicesGame, TheGrownUpReminderIsDueAtOnceWhenTheStageIsReadyButBlocked) {
    SaveStage(4, 10);  // too hungry to grow
    Start();
    Frames(1);
    // The age is ready for the next stage, but a need of 10 holds the growth back, so no waiting
    // time is left to count.
    age().ageFloat = 1e6f;
    Frames(1);
    // Quitting is a third way to leave, besides pause and lost focus, and schedules the same four.
    engine->Quit();
    ASSERT_EQ(tray.pending.size(), 4u);
    EXPECT_EQ(tray.pending[2].deliveryTime, clock.UtcNow());
    engine.reset();
}

TEST_F(ServicesGame, NoRemindersBeforeHatchingOrAtTheLastStage) {
    for (int stage : {1, 13}) {
        SaveStage(stage);
        Start();
        Frames(1);
        engine->Pause(true);
        EXPECT_TRUE(tray.pending.empty()) << stage;
        EXPECT_EQ(tray.batches, 0) << stage;
        // Ends this stage's game so the next pass starts from its own save. The tray is shared by
        // both passes, so batches must stay 0 over the two together.
        Stop();
    }
}

TEST_F(ServicesGame, TheSocialSdkStartsOnceAndItsScreensStopGameTime) {
    // Local to the test, so it is gone before the fixture's destructor runs; the Stop at the end
    // of this test is needed to end the game while the SDK still exists.
    NullSocialSdk sdk(nullptr);
    social = &sdk;
    SaveStage(13);
    Start();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.activations(), 1);
    // The SDK reports that its own screen covers the game; time scale 0 halts game time until the
    // game is shown again.
    sdk.SetGameShown(false);
    EXPECT_EQ(engine->time().timeScale, 0.0f);
    sdk.SetGameShown(true);
    EXPECT_EQ(engine->time().timeScale, 1.0f);
    engine->scenes().LoadAsync("EndGame");
    // The load is asynchronous and needs some frames to finish; the assertion after it makes sure
    // the scene really changed before components are counted.
    Frames(6);
    ASSERT_EQ(engine->scene()->name(), "EndGame");
    EXPECT_EQ(scene().FindComponents<SocialSdkInitialize>().size(), 1u) << "one, come through the change";
    EXPECT_EQ(sdk.activations(), 1);
    Stop();
}

// The derived store is destroyed before the ServicesGame destructor body runs, so its Stop would
// come too late for the store. This class stops the game itself, and Stop is then called a second
// time by the base.
struct ReviewGame : ServicesGame {
    RecordingReviewService store;
    ReviewGame() { review = &store; }
    ~ReviewGame() override { Stop(); }
    // The frame comes first and the store answers after it, so the game can act on an answer only
    // in the next frame. That is why a request needs two rounds to reach the launch, and the flow
    // two more to end.
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            store.Step();
        }
    }
    // Kept out of the constructor so that a test can first change the store, as the failing
    // request below does.
    void Begin() {
        sceneName = "EndGame";
        Start();
        Frames(1);
    }
};

TEST_F(ReviewGame, ARequestThatSucceedsLaunchesTheFlow) {
    Begin();
    InAppReview& r = Get<InAppReview>();
    EXPECT_TRUE(r.reviewButton->activeSelf());
    r.Review();
    r.Review();  // one at a time
    EXPECT_EQ(store.requests(), 1);
    EXPECT_EQ(store.launches(), 0) << "not before the request answers";
    Step(2);
    EXPECT_EQ(store.launches(), 1);
    // The review info is held while the flow runs and dropped when it ends.
    EXPECT_TRUE(r.hasReviewInfo());
    Step(2);
    EXPECT_FALSE(r.busy());
    EXPECT_FALSE(r.hasReviewInfo());
}

TEST_F(ReviewGame, ARequestErrorLaunchesNothingAndNoStoreShowsNoControl) {
    store.requestSucceeds = false;
    Begin();
    InAppReview& r = Get<InAppReview>();
    EXPECT_FALSE(r.reviewButton->activeSelf()) << "no flow can start here";
    // Called directly although the button is hidden: the request is still made once, and its error
    // must free the component again.
    r.Review();
    Step(4);
    EXPECT_EQ(store.requests(), 1);
    EXPECT_EQ(store.launches(), 0);
    EXPECT_FALSE(r.busy());
}

TEST(ServicesData, ABadThresholdAMissingTextOrAStoryWithoutAPageStopsTheStart) {
    // Each case changes one thing in the shipped text, so the error can come only from that
    // change.
    const std::string good(ShippedTuningText());
    const auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // A text that is not found is reported above and the data returned as it was, because
        // replacing at npos would throw.
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Everything from the story section to the end of the text is cut and a story with an empty
    // list put in its place.
    const std::string noPages = good.substr(0, good.find("[story]")) + "[story]\npages = []\n";
    // The threshold of 101 is just past the upper limit of 100, and the sick text holds two
    // spaces, so a text of blanks alone counts as empty.
    struct Case {
        std::string text, message;
    } cases[] = {
        {replace("valueToiletNotification = 30.0", "valueToiletNotification = 101"),
         "reminders.valueToiletNotification must be at least 0 and at most 100 need points, got 101"},
        {replace("hungryTitle = \"I'm hungry!\"\n", ""), "[reminders] has no hungryTitle"},
        {replace("sickBody = \"I need to go to the hospital! \"", "sickBody = \"  \""),
         "reminders.sickBody must be a text that is not empty"},
        {noPages, "story.pages has no page"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto table = platform::ParseDataText(c.text, "bad.toml", error);
        // The changed text is still well formed, so the refusal has to come from ReadMainTuning
        // and not from the parser.
        ASSERT_TRUE(table) << error;
        EXPECT_FALSE(ReadMainTuning(*table, "bad.toml", error)) << c.message;
        // Searching backwards from position 0 can match only at the start, so this asks that the
        // message begin with the file name.
        EXPECT_EQ(error.rfind("bad.toml:", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
