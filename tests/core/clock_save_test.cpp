// The game clock, the time-away rule, saving at every way out, catching up on return, and the
// developer reset key.
#include <gtest/gtest.h>

#include <algorithm>

#include "MainSceneFixture.h"
#include "core/ElapsedSeconds.h"
#include "core/FocusPauseFloatAge.h"
#include "core/SaveAllPrefs.h"
#include "core/SpeedValueParam.h"
#include "platform/prefs/TempDir.h"

using namespace wumple;
using namespace wumple::testing;

namespace {

// Tests the pure difference between two dates first, then the same rule through a stored stamp,
// where absent and unreadable text count as no time away.
TEST(ElapsedSeconds, CountsTheWholeSpanAndNeverGoesBack) {
    struct Case {
        const char* what;
        int64_t shift;
        int64_t expected;
    } cases[] = {
        {"same day, 2 min 5 s later", 125, 125},
        {"exactly a day", 86400, 86400},
        {"25 hours", 25 * 3600, 90000},
        {"ten days and a bit", 10 * 86400 + 7, 864007},
        {"clock set back 30 min", -1800, 0},
        {"no time", 0, 0},
    };
    // Days must count in full: ten days and 7 seconds give 10 * 86400 + 7 = 864007, not the 7
    // seconds the time of day alone would show. A negative span becomes 0.
    for (const Case& c : cases) EXPECT_EQ(ElapsedSecondsBetween(kMorning, kMorning.AddSeconds(c.shift)), c.expected) << c.what;

    MemoryPrefsStore prefs;
    ManualClock clock{kMorning};
    EXPECT_EQ(ElapsedSeconds(prefs, "LastTime", clock), 0) << "absent";
    prefs.SetString("LastTime", "yesterday-ish");
    EXPECT_EQ(ElapsedSeconds(prefs, "LastTime", clock), 0) << "unreadable";
    StampNow(prefs, "LastTime", clock, nullptr);
    clock.Advance(3725);
    EXPECT_EQ(ElapsedSeconds(prefs, "LastTime", clock), 3725);

    // A stamp never moves back: a day set back and returned is not a day away.
    StampNow(prefs, "LastTime", clock, nullptr);
    const std::string later = prefs.GetString("LastTime");
    clock.Advance(-86400);
    // The clock is now a day behind the stored stamp, so this call must leave the stamp untouched.
    StampNow(prefs, "LastTime", clock, nullptr);
    EXPECT_EQ(prefs.GetString("LastTime"), later);
    clock.Advance(86400 + 5);
    // Had the stamp followed the clock back, the result here would be 86405 seconds, a whole day
    // of absence that never happened.
    EXPECT_EQ(ElapsedSeconds(prefs, "LastTime", clock), 5);
    prefs.SetString("LastTime", "yesterday-ish");
    // The rule against moving back needs a readable stamp to compare with; broken text is
    // overwritten, or time away would stay at 0 for good.
    StampNow(prefs, "LastTime", clock, nullptr);
    EXPECT_EQ(prefs.GetString("LastTime"), clock.Now().ToString()) << "an unreadable stamp is replaced";
}

TEST(Saving, AClockTheSaveCannotHoldLeavesTheStampsAsTheyWereAndSaysSoOnce) {
    const DateTime unreadable[] = {{10000, 1, 1, 0, 0, 0}, {0, 12, 31, 23, 59, 59}, {-219246472, 3, 1, 0, 0, 0}};
    for (const DateTime& bad : unreadable) {
        // Guards the test's own data: if one of these dates did survive being written and read,
        // the rest of the loop would prove nothing.
        ASSERT_NE(DateTime::Parse(bad.ToString()), bad) << "a date whose text does not read back";
        MainGame g;
        LogCapture capture;
        g.log.SetSink(capture.sink());
        // MainGame lets only errors through, so the level has to be lowered for the warning to
        // reach the capture.
        g.log.SetMinimumLevel(Log::Level::Warning);
        g.SaveStage(5);
        g.Start();
        g.Frames(1);
        // Changed only after the scene has started, so the stamps from SaveStage still hold the
        // morning time when the saves below try to replace them.
        g.clock.Set(bad);
        // Pausing and quitting each try to save on the bad clock, which is what makes the single
        // warning counted below meaningful.
        g.engine->Pause(true);
        g.engine->Pause(false);
        g.Stop();
        for (const char* key : {"LastTime", "LastTimeParametrs", "LastTimeFloat"})
            EXPECT_EQ(g.prefs->GetString(key), kMorning.ToString()) << bad.ToString() << ": " << key;
        const auto said = std::count_if(capture.lines.begin(), capture.lines.end(),
                                        [](const std::string& l) { return l.find("a save cannot hold") != std::string::npos; });
        EXPECT_EQ(said, 1) << bad.ToString();

        // Back on a real clock, time away counts from the last stamp that could be written.
        g.clock.Set(kMorning.AddSeconds(60));
        g.Start();
        // The stamps were never replaced, so 60 seconds are measured from the morning, whatever
        // the clock said in between.
        EXPECT_EQ(g.Get<TimeGame>().exitTime, 60) << bad.ToString();
    }
}

TEST(TimeGame, AddsTheTimeAwayToTheTotalGameTimeAtStart) {
    struct Case {
        // A first run has no stamp and counts 0. The 25-hour row fails if whole days are dropped,
        // and the row with the clock set back must add nothing.
        int64_t away;
        float exitTime;
    } cases[] = {{0, 0}, {125, 125}, {25 * 3600, 90000}, {-1800, 0}};
    for (const Case& c : cases) {
        MainGame g;
        g.Start();
        EXPECT_EQ(g.Get<TimeGame>().exitTime, 0) << "first run";
        g.Frames(30);
        const float played = g.Get<TimeGame>().generalTime;
        // 30 frames of 1/60 s make half a second of play, all of it from this run.
        EXPECT_NEAR(played, 0.5f, 1e-4f);
        g.Restart(c.away);
        TimeGame& t = g.Get<TimeGame>();
        EXPECT_EQ(t.exitTime, c.exitTime) << c.away;
        // Total game time survives the restart and grows by the time away: after 125 seconds it is
        // about 125.5.
        EXPECT_FLOAT_EQ(t.generalTime, played + c.exitTime) << c.away;
        g.Frames(1);
        EXPECT_NEAR(t.time, g.dt, 1e-6) << "the scene's own clock starts at 0";
    }
}

TEST(Saving, EveryWayOutWritesTheWholeStateToDisk) {
    const char* keys[] = {"_hunger", "_happiness", "_toilet", "_sleep", "_sick", "IsSleep", "LastTimeParametrs",
                          "_age", "ageFloat", "LastTimeFloat", "_time", "_generalTime", "LastTime",
                          "FINISH_tutoial", "isNeedToKitchen"};
    for (const char* way : {"pause", "focus loss", "quit", "SaveAllPrefsAll"}) {
        // Declared before the game, so it is destroyed after the game has closed its database in
        // that directory.
        platform::testing::TempDir dir;
        MainGame g;
        // Must be set before Start, which replaces the in-memory store with an SQLite one when a
        // directory is given.
        g.sqliteDir = dir.path;
        g.Start();
        g.Frames(2);
        g.pet().hunger = 42;  // before hatching the needs are pinned, so write straight after the frame
        const std::string w = way;
        if (w == "pause") g.engine->Pause(true);
        if (w == "focus loss") g.engine->Focus(false);
        // Calls the engine directly and not Stop, so the engine still exists while the file is
        // read below.
        if (w == "quit") g.engine->Quit();
        if (w == "SaveAllPrefsAll") g.Get<SaveAllPrefs>().SaveAllPrefsAll();
        // A second connection sees only what reached the file.
        SqlitePrefsStore disk(dir.path, &g.log);
        for (const char* key : keys) EXPECT_TRUE(disk.HasKey(key)) << way << ": " << key;
        // 42 was set after the last frame, so finding it on disk shows that this way out did the
        // writing and not some earlier save.
        EXPECT_EQ(disk.GetFloat("_hunger"), 42) << way;
        EXPECT_EQ(disk.GetString("LastTime"), kMorning.ToString()) << way;
    }
}

// Compares names only, without running a save. The match is exact in order and number, so a save
// added, dropped or moved in the scene has to be reflected here.
TEST(SaveAllPrefs, RunsTheSavesInTheMainScenesOrder) {
    MainGame g;
    g.Start();
    std::vector<std::string> expected{"AgePlayer.SavePrefsAgePlayer", "Wumple.SavePrefsWumple",
                                      "TimeGame.SavePrefsTimeGame", "StoreSaveLoad_Kitchen.SavePrefsStoreKitchen",
                                      "StoreSaveLoad_Bathroom.SavePrefsStoreBathroom",
                                      "StoreSaveLoad_bedroom.SavePrefsStoreBedroom",
                                      "StoreSaveLoad_livRoom.SavePrefsStoreLivRoom", "ScoreCoinsMain.SavePrefsScore",
                                      "Bedroom.SavePrefsBedroom",
                                      "TutorialPrefs.SavePrefs", "Kaka.SavePrefsKaka", "CloudGame.SavePrefs",
                                      "HospitalMove.SavePrefsHospital",
                                      "CloudMissions.SavePrefs", "MissionsPrefs.SavePrefs"};
    // Then each mission's, and one per food slot of the menu (the gift foods' four included).
    for (int k = 1; k <= 24; ++k) expected.push_back("Mission" + std::to_string(k) + ".SavePrefs");
    expected.push_back("CloudsMessageGame.SavePrefs");
    // Sixteen equal entries, one for each slot; with the 15 named saves, 24 missions and the
    // message cloud that makes 56.
    expected.insert(expected.end(), 16, "FoodButton.SavePrefs");
    EXPECT_EQ(g.Get<SaveAllPrefs>().RoutineNames(), expected);
}

TEST(Saving, ReturningFromAPauseCatchesUpOnTheNeedsAndTheStageTimer) {
    for (const char* way : {"pause", "focus"}) {
        MainGame g;
        g.SaveStage(3, 80);
        g.Start();
        g.Frames(1);
        const bool pause = std::string(way) == "pause";
        pause ? g.engine->Pause(true) : g.engine->Focus(false);
        // Taken from the store and not from the pet, because the catch-up on return starts from
        // what was saved on leaving.
        const float hunger = g.prefs->GetFloat("_hunger");
        const float timer = g.prefs->GetFloat("ageFloat");
        g.clock.Advance(600);
        pause ? g.engine->Pause(false) : g.engine->Focus(true);
        const auto& rate = g.Get<SpeedValueParam>();
        EXPECT_FLOAT_EQ(g.pet()._pauseParametrsTime, 600) << way;
        // No frame runs between the return and these checks, so neither ordinary draining nor
        // growth can blur them, even though 600 more seconds complete stage 3.
        EXPECT_FLOAT_EQ(g.pet().hunger, hunger - 600 * rate.speedValueHunger) << way;
        EXPECT_FLOAT_EQ(g.age().ageFloat, timer + 600) << way;
        EXPECT_FLOAT_EQ(g.Get<FocusPauseFloatAge>()._pauseAgeFloatTime, 600) << way;

        // A clock set back while away gives nothing back.
        pause ? g.engine->Pause(true) : g.engine->Focus(false);
        const float saved = g.pet().hunger;
        g.clock.Advance(-3600);
        pause ? g.engine->Pause(false) : g.engine->Focus(true);
        // An hour backwards counts as zero seconds away: hunger is neither drained nor refilled.
        EXPECT_FLOAT_EQ(g.pet().hunger, saved) << way;
    }
}

// Time passes in two ways here, through frames and through the device clock, and only the clock
// may count, once, on return.
TEST(Saving, APausedGameStandsStillAndCountsThePauseOnce) {
    MainGame g;
    g.SaveStage(3, 80);
    g.Start();
    g.Frames(1);
    g.engine->Pause(true);
    const float general = g.Get<TimeGame>().generalTime;
    const float hunger = g.pet().hunger, timer = g.age().ageFloat;
    // A minute of frames offered while paused, the device clock moving with them.
    for (int second = 0; second < 60; ++second) {
        g.clock.Advance(1);
        // Ten ticks of 0.1 s per clock second: the frames offer the same 60 seconds the clock
        // records. Counting both would drain hunger for 120.
        for (int k = 0; k < 10; ++k) g.engine->Tick(0.1);
    }
    EXPECT_FLOAT_EQ(g.Get<TimeGame>().generalTime, general);
    EXPECT_FLOAT_EQ(g.pet().hunger, hunger);
    g.engine->Pause(false);
    const auto& rate = g.Get<SpeedValueParam>();
    EXPECT_NEAR(g.pet().hunger, hunger - 60 * rate.speedValueHunger, 1e-3);
    EXPECT_NEAR(g.age().ageFloat, timer + 60, 1e-3);
    // Unlike a restart, returning from a pause does not add the time away to the total game time.
    EXPECT_FLOAT_EQ(g.Get<TimeGame>().generalTime, general);
    g.Frames(1);
    EXPECT_NEAR(g.Get<TimeGame>().generalTime, general + g.dt, 1e-4);
}

TEST(Saving, AReturnWithNoLeaveBeforeItKeepsWhatHappenedSinceTheLastSave) {
    // A window shown with focus, or a second focus event after a pause, is not a return: the
    // wash done since the last save must not be rolled back to the saved values.
    MainGame g;
    g.SaveStage(5, 80);
    // Overrides the 80 that SaveStage wrote, so the saved value is far from the 60 set in memory
    // below and a wrong reload would show up clearly.
    g.prefs->SetFloat("_toilet", 10);
    g.Start();
    g.Frames(2);
    g.pet().toilet = 60;
    // Neither event follows a leave, so both must be ignored; reloading would bring toilet back to
    // about 10.
    g.engine->Focus(true);
    g.engine->Pause(false);
    EXPECT_NEAR(g.pet().toilet, 60, 0.01);
    // One interruption bringing both events back: the catch-up runs once, from the save.
    g.engine->Pause(true);
    g.engine->Focus(false);
    // A value the save does not hold: when 60 comes back after the next event, it can only have
    // been loaded from the save.
    g.pet().toilet = 0;  // not what was saved
    g.engine->Focus(true);
    EXPECT_NEAR(g.pet().toilet, 60, 0.01);
    g.pet().toilet = 70;
    // The interruption was already settled by the focus event. A second catch-up would load 60
    // again and lose the change to 70.
    g.engine->Pause(false);
    EXPECT_NEAR(g.pet().toilet, 70, 0.01);
}

TEST(DeveloperReset, TheZKeyActsOnlyInDeveloperMode) {
    for (bool dev : {false, true}) {
        MainGame g;
        g.devMode = dev;
        g.SaveStage(5);
        // A large total makes the two outcomes easy to tell apart: after a reset it is under a
        // second, otherwise it continues above 5000.
        g.prefs->SetFloat("_generalTime", 5000);
        g.Start();
        g.Frames(1);
        // The press gets a frame of its own before the release is queued, so the scene sees the
        // key go down and then up.
        g.engine->input().QueueKeyDown("Z");
        g.Frames(1);
        g.engine->input().QueueKeyUp("Z");
        g.Frames(1);
        if (dev) {
            EXPECT_EQ(g.age().age, 0);
            EXPECT_TRUE(g.age().PlayerStages[0]->activeSelf());
            EXPECT_FALSE(g.age().PlayerStages[5]->activeSelf());
            EXPECT_LT(g.Get<TimeGame>().generalTime, 1.0f);
            EXPECT_FALSE(g.Get<TutorialWumple>().FINISH_tutoial);
            // The reset must clear the store as well as the running scene, or the next start would
            // load the old age. It is checked before the game closes, since quitting saves again.
            EXPECT_FALSE(g.prefs->HasKey("_age"));
        } else {
            EXPECT_EQ(g.age().age, 5);
            EXPECT_TRUE(g.age().PlayerStages[5]->activeSelf());
            // Only three frames were played, about 0.05 s, but a float near 5000 still resolves
            // that, so a strict comparison works.
            EXPECT_GT(g.Get<TimeGame>().generalTime, 5000.0f);
            EXPECT_TRUE(g.Get<TutorialWumple>().FINISH_tutoial);
            EXPECT_TRUE(g.prefs->HasKey("_age"));
        }
    }
}

}  // namespace
