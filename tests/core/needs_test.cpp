// The five needs: drain rates per age band, the catch-up for time away, sleep while away, the
// mini-game bonus, and the stages that pin every need at 100.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "core/GameManager.h"
#include "core/SpeedValueParam.h"
#include "platform/ui/Image.h"

using namespace wumple;
using namespace wumple::testing;

namespace {

// Bands of 100, 200 and 300 minutes.
void SetBands(MainGame& g) {
    g.config.main->timeNull_2_4 = 100;
    g.config.main->timeNull_5_7 = 200;
    g.config.main->timeNull_8 = 300;
}

TEST(Needs, EachAgeBandHasItsDrainRates) {
    struct Case {
        int stage;
        float bandMinutes;  // 0: the rates are never set
    } cases[] = {{0, 0}, {1, 0}, {2, 100}, {4, 100}, {5, 200}, {7, 200}, {8, 300}, {12, 300}, {13, 0}};
    for (const Case& c : cases) {
        MainGame g;
        SetBands(g);
        g.SaveStage(c.stage);
        g.Start();
        g.Frames(1);
        const auto& p = g.Get<SpeedValueParam>();
        const float t = c.bandMinutes * 60;
        EXPECT_FLOAT_EQ(p.timeNullHunger, t) << c.stage;
        EXPECT_FLOAT_EQ(p.timeNullHappiness, 1.2f * t) << c.stage;
        EXPECT_FLOAT_EQ(p.timeNullToilet, 1.1f * t) << c.stage;
        EXPECT_FLOAT_EQ(p.timeNullSleep, 1.3f * t) << c.stage;
        EXPECT_FLOAT_EQ(p.timeNullSick, 1.4f * t) << c.stage;
        if (t > 0) {
            EXPECT_FLOAT_EQ(p.speedValueHunger, 100 / t) << c.stage;
            EXPECT_FLOAT_EQ(p.speedValueSick, 100 / (1.4f * t)) << c.stage;
        } else {
            EXPECT_EQ(p.speedValueHunger, 0) << c.stage;
        }
    }
}

TEST(Needs, TimeAwayDrainsEachNeedAtItsRate) {
    // Band of 100 minutes: hunger empties in 100, happiness 120, toilet 110, sleep 130, health 140.
    struct Case {
        const char* what;
        int64_t away;
        float hunger, happiness, toilet, sleep, sick;
    } cases[] = {
        {"30 minutes", 1800, 50, 55, 80 - 300 / 11.0f, 80 - 300 / 13.0f, 80 - 150 / 7.0f},
        {"25 hours, all empty", 25 * 3600, 0, 0, 0, 0, 0},
        {"clock set back", -1800, 80, 80, 80, 80, 80},
    };
    for (const Case& c : cases) {
        MainGame g;
        SetBands(g);
        g.SaveStage(3, 80);
        g.clock.Advance(c.away);
        g.Start();
        EXPECT_EQ(g.Get<TimeGame>().exitTime, std::max<float>(0, float(c.away))) << c.what;
        g.Frames(1);
        const Wumple& p = g.pet();
        const float frameDrain = 0.01f;
        EXPECT_NEAR(p.hunger, c.hunger, frameDrain) << c.what;
        EXPECT_NEAR(p.happiness, c.happiness, frameDrain) << c.what;
        EXPECT_NEAR(p.toilet, c.toilet, frameDrain) << c.what;
        EXPECT_NEAR(p.sleep, c.sleep, frameDrain) << c.what;
        EXPECT_NEAR(p.sick, c.sick, frameDrain) << c.what;
    }
}

TEST(Needs, APetAsleepWhenLeftSleepsOnWhileAway) {
    struct Case {
        int64_t away;
        float sleep;
    } cases[] = {{2, 70}, {100, 100}};  // 15 points a second, clamped at the next frame
    for (const Case& c : cases) {
        MainGame g;
        g.SaveStage(3, 80);
        g.prefs->SetFloat("_sleep", 40);
        g.prefs->SetInt("IsSleep", 1);
        g.clock.Advance(c.away);
        g.Start();
        g.Frames(1);
        EXPECT_TRUE(g.pet().IsSleepQuit);
        EXPECT_NEAR(g.pet().sleep, c.sleep, 0.01f) << c.away;
    }
}

TEST(Needs, AMiniGamesHappinessBonusIsPaidOnce) {
    MainGame g;
    g.SaveStage(3, 50);
    g.prefs->SetFloat("_happiness", 90);
    g.prefs->SetInt("game_happiness", 20);
    g.Start();
    g.Frames(1);
    EXPECT_EQ(g.pet().happiness, 100) << "110 is clamped by the first frame";
    EXPECT_EQ(g.prefs->GetInt("game_happiness"), 0);

    g.prefs->SetInt("game_happiness", 5);
    g.Restart(0);
    g.prefs->SetFloat("_happiness", 50);  // what the last save wrote is replaced before the start
    g.Frames(1);
    EXPECT_NEAR(g.pet().happiness, 55, 0.01f);
    g.Restart(0);
    g.Frames(1);
    EXPECT_NEAR(g.pet().happiness, 55, 0.01f) << "no second payment";
}

TEST(Needs, InfiniteRatesNeverLeaveANeedThatIsNotANumber) {
    // A band too short for a float drains at an infinite rate (the tuning check refuses it; set
    // here straight on the config): no time away times infinity is not a number, a minute away
    // is minus infinity. Either way the need reads empty.
    struct Case {
        const char* what;
        bool onReturn;  // caught up on a return from a pause rather than at start
        int64_t away;
    } cases[] = {{"at start, no time away", false, 0},
                 {"at start, a minute away", false, 60},
                 {"on a return, no time away", true, 0},
                 {"on a return, a minute away", true, 60}};
    for (const Case& c : cases) {
        MainGame g;
        g.config.main->timeNull_2_4 = 0;
        g.SaveStage(3, 80);
        if (!c.onReturn) g.clock.Advance(c.away);
        g.Start();
        g.Frames(1);
        const Wumple& p = g.pet();
        if (c.onReturn) {
            g.engine->Pause(true);
            g.clock.Advance(c.away);
            g.engine->Pause(false);
            // Mended by the catch-up itself, before a frame clamps.
            for (float need : {p.hunger, p.happiness, p.toilet, p.sleep, p.sick}) EXPECT_EQ(need, 0) << c.what;
            g.Frames(1);
        }
        for (float need : {p.hunger, p.happiness, p.toilet, p.sleep, p.sick}) EXPECT_EQ(need, 0) << c.what;
    }
}

TEST(Needs, TheGiftTheEggAndTheLastStageHoldEveryNeedFull) {
    for (int stage : {0, 1, 13}) {
        MainGame g;
        g.SaveStage(stage, 10);
        g.Start();
        g.Frames(3);
        const Wumple& p = g.pet();
        for (float need : {p.hunger, p.happiness, p.toilet, p.sleep, p.sick}) EXPECT_EQ(need, 100) << stage;
        const auto& icons = g.Get<GameManager>();
        EXPECT_EQ(icons.IconFullFood->fillAmount(), 1) << stage;
        EXPECT_EQ(icons.IconFullSick->fillAmount(), 1) << stage;
    }
    // In a care stage the icons follow the needs.
    MainGame g;
    g.SaveStage(4, 35);
    g.Start();
    g.Frames(1);
    EXPECT_NEAR(g.Get<GameManager>().IconFullToilet->fillAmount(), 0.35f, 1e-3f);
}

}  // namespace
