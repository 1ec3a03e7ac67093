// The creature's needs, clock and save: the tutorial's scripted needs on a first run, the
// catch-up on time away, the mini-game bonus, the resume, and saves that hold junk.
#include "creature/CreatureFixture.h"

#include "creature/ZB_SpeedValueParam.h"
#include "creature/ZB_TimeGame.h"
#include "creature/ZB_TutParams.h"

namespace wumple::testing {
namespace {

struct Needs {
    float hunger, toilet, happiness, sick, sleep;
};

void ExpectNeeds(const ZB_Wumple& w, Needs n) {
    EXPECT_FLOAT_EQ(w.hunger, n.hunger);
    EXPECT_FLOAT_EQ(w.toilet, n.toilet);
    EXPECT_FLOAT_EQ(w.happiness, n.happiness);
    EXPECT_FLOAT_EQ(w.sick, n.sick);
    EXPECT_FLOAT_EQ(w.sleep, n.sleep);
}

// A first run: sleep starts full and is written at once, then each tutorial step empties the
// need it teaches; at the sleep step sleep climbs 20 a second until the tutorial sees it asleep.
TEST(CreatureNeeds, AFirstRunFollowsTheTutorialsTable) {
    CreatureGame g;
    g.Start();
    g.Frames(1);
    EXPECT_FLOAT_EQ(g.prefs->GetFloat("_sleep"), 100);
    ZB_Wumple& w = g.needs();
    ZB_Tutorial& t = g.Get<ZB_Tutorial>();
    ExpectNeeds(w, {0, 100, 100, 100, 100});
    struct Step {
        std::vector<bool ZB_Tutorial::*> flags;
        Needs needs;
    } steps[] = {
        {{&ZB_Tutorial::isClickFood, &ZB_Tutorial::isClickButtonNoShop}, {100, 0, 100, 100, 100}},
        {{&ZB_Tutorial::isClickToilet, &ZB_Tutorial::isWash}, {100, 100, 0, 100, 100}},
        {{&ZB_Tutorial::isClickHappy, &ZB_Tutorial::isHappy}, {100, 100, 100, 0, 100}},
        {{&ZB_Tutorial::isClickHospital, &ZB_Tutorial::isHospital}, {100, 100, 100, 100, 0}},
    };
    for (const Step& step : steps) {
        for (bool ZB_Tutorial::*f : step.flags) t.*f = true;
        g.Frames(1);
        ExpectNeeds(w, step.needs);
    }
    t.isClickSleep = true;
    g.Seconds(2);
    EXPECT_NEAR(w.sleep, 40, 0.5f);
    EXPECT_FALSE(t.isSleep);
    EXPECT_TRUE(g.Get<ZB_TutParams>().isFinishParams);
    g.Seconds(1);
    EXPECT_TRUE(t.isSleep);
    const float asleep = w.sleep;
    // The table is done with: nothing drains and nothing clamps until the tutorial is finished.
    w.hunger = 150;
    g.Seconds(1);
    EXPECT_FLOAT_EQ(w.hunger, 150);
    EXPECT_FLOAT_EQ(w.sleep, asleep);
}

// Saved asleep at 40, 900 s away, sleep refilling 0.1 a second away: 130 on loading, and the
// first free-play frame clamps it to 100.
TEST(CreatureNeeds, SleepingAwayRefillsAndTheFirstFrameClamps) {
    CreatureGame g;
    g.config.creature->speedSleepAway = 0.1f;
    g.SaveFreePlay();
    g.prefs->SetFloat("_sleep", 40);
    g.prefs->SetInt("IsSleep", 1);
    g.clock.Advance(900);
    g.Start();
    g.Frames(1);
    ZB_Wumple& w = g.needs();
    EXPECT_TRUE(w.IsSleepQuit);
    EXPECT_FLOAT_EQ(w.sleep, 100);
    g.Call("ZB_Wumple.UpdateStatus");  // the start-up catch-up again, as it left sleep
    EXPECT_FLOAT_EQ(w.sleep, 130);
    g.Frames(1);
    EXPECT_FLOAT_EQ(w.sleep, 100);
    EXPECT_FALSE(w.isSleep) << "the creature starts awake";
}

// Time away is the whole span, days included; a clock set back gives none.
TEST(CreatureNeeds, TimeAwayCountsWholeDaysAndNeverRunsBackwards) {
    const struct {
        int64_t seconds;
        float away;
    } cases[] = {{26 * 3600, 93600}, {-3600, 0}, {90, 90}};
    for (const auto& c : cases) {
        CreatureGame g;
        g.StartFreePlay(80);
        g.Restart(c.seconds);
        g.Frames(1);
        EXPECT_FLOAT_EQ(g.Get<ZB_TimeGame>().exitTime, c.away) << c.seconds;
        const float drained = 80 - c.away * g.Get<ZB_SpeedValueParam>().speedValueHunger;
        EXPECT_NEAR(g.needs().hunger, std::max(0.0f, drained), 0.05f) << c.seconds;
    }
}

// A mini-game's happiness bonus is paid once at start, never again on a resume.
TEST(CreatureNeeds, TheMiniGameBonusIsPaidOnceAtStart) {
    CreatureGame g;
    g.SaveFreePlay(50);
    g.prefs->SetInt("game_happiness", 15);
    g.Start();
    g.Frames(1);
    EXPECT_NEAR(g.needs().happiness, 65, 0.01f);
    EXPECT_EQ(g.prefs->GetInt("game_happiness"), 0);
    g.engine->Pause(true);
    g.prefs->SetInt("game_happiness", 15);
    g.engine->Pause(false);
    EXPECT_NEAR(g.needs().happiness, 65, 0.01f);
}

// A resume recomputes the needs from what the pause saved, minus the time away.
TEST(CreatureNeeds, AResumeCatchesUpFromTheSavedValues) {
    CreatureGame g;
    g.StartFreePlay(80);
    ZB_Wumple& w = g.needs();
    w.hunger = 50;
    g.engine->Pause(true);
    EXPECT_FLOAT_EQ(g.prefs->GetFloat("_hunger"), 50);
    w.hunger = 10;  // whatever happened meanwhile: the save is what counts
    g.clock.Advance(600);
    g.engine->Pause(false);
    EXPECT_NEAR(w.hunger, 50 - 600 * g.Get<ZB_SpeedValueParam>().speedValueHunger, 1e-3f);
    EXPECT_FLOAT_EQ(w._pauseParametrsTime, 600);
}

// In free play the needs drain and clamp; asleep, sleep refills instead of draining.
TEST(CreatureNeeds, FreePlayDrainsAndSleepRefills) {
    CreatureGame g;
    g.StartFreePlay(80);
    ZB_Wumple& w = g.needs();
    const float rate = g.Get<ZB_SpeedValueParam>().speedValueHunger;
    g.Seconds(10);
    EXPECT_NEAR(w.hunger, 80 - 10 * rate, 1e-3f);
    g.Get<ZB_Sleep>().Sleep();
    g.Seconds(5);
    EXPECT_NEAR(w.sleep, std::min(100.0f, 80 + 5 * w.speedSleep), 0.2f);
    w.happiness = 140;
    g.Frames(1);
    EXPECT_FLOAT_EQ(w.happiness, 100);
}

// Junk in the save reads as absent or is clamped, and the scene starts as usual.
TEST(CreatureNeeds, AJunkSaveStartsWithDefaults) {
    CreatureGame g;
    g.SaveFreePlay(80);
    g.prefs->SetString("_hunger", "lots");
    g.prefs->SetInt("Level2", 7);
    g.prefs->SetString("LastTime", "yesterday-ish");
    g.prefs->SetInt("MainScore", -40);
    g.prefs->SetString("Experience", "many");
    g.prefs->SetFloat("development", -5);
    g.Start();
    g.Frames(1);
    EXPECT_NEAR(g.needs().hunger, g.config.creature->hunger, 0.01f);
    EXPECT_EQ(g.levels().CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(g.Get<ZB_TimeGame>().exitTime, 0);
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, 0);
    EXPECT_EQ(g.Get<ZB_Experience>().experience, 0);
    EXPECT_FLOAT_EQ(g.Get<ZB_Development>().development, 0);
    EXPECT_NEAR(g.needs().toilet, 80, 0.01f);
}

// The reset key empties the save only in developer mode.
TEST(CreatureNeeds, TheResetKeyActsOnlyInDeveloperMode) {
    for (bool dev : {false, true}) {
        CreatureGame g;
        g.devMode = dev;
        g.StartFreePlay();
        g.engine->input().QueueKeyDown("Z");
        g.Frames(1);
        EXPECT_EQ(g.prefs->HasKey("isFinish"), !dev) << dev;
        EXPECT_EQ(g.Get<ZB_TimeGame>().generalTime > 0, !dev) << dev;
    }
}

}  // namespace
}  // namespace wumple::testing
