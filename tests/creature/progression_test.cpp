// The creature's two ladders: development through the three levels with their level-ups and
// rewards, experience through its levels to the final state, and the coins and experience
// paid with flights of icons.
#include "creature/CreatureFixture.h"

#include "creature/Attack.h"
#include "creature/NextExperience.h"
#include "creature/NextLevel.h"
#include "creature/ZB_GetCoins.h"
#include "creature/ZB_GetExperience.h"
#include "creature/ZB_GetReward.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wumple::testing {
namespace {

int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

// A gain takes two seconds and the bar follows it.
TEST(CreatureProgress, DevelopmentCountsUpAndTheBarFollows) {
    CreatureGame g;
    g.config.creature->needDevelopmentLev1 = 50;
    g.StartFreePlay();
    ZB_Development& d = g.Get<ZB_Development>();
    d.DevelopmentAdd(10, 0.5f);
    g.Seconds(1);
    EXPECT_GT(d.development, 0);
    EXPECT_LT(d.development, 10);
    g.Seconds(1);
    EXPECT_FLOAT_EQ(d.development, 10);
    EXPECT_FLOAT_EQ(d.procent, 20);
    EXPECT_FLOAT_EQ(d.ageIconFillImage->fillAmount(), 0.2f);
}

// Filling the bar at level 1 runs the level-up once: level 2, development back to 0, one
// "WM_Age_2"; the reward panel opens the frame after the new-level panel closes, offering the
// "Lev3" pair. At level 2 the same leads to level 3, and then no reward panel opens.
TEST(CreatureProgress, EachLevelUpRunsOnceAndItsRewardFollowsThePanel) {
    CreatureGame g;
    g.StartFreePlay();
    g.analytics.TakeEvents();
    ZB_Development& d = g.Get<ZB_Development>();
    NextLevel& next = g.Get<NextLevel>();
    ZB_GetReward& reward = g.Get<ZB_GetReward>();
    Levels& l = g.levels();

    d.development = d.curNeedDevelopment;
    g.Seconds(5);
    EXPECT_EQ(l.CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(d.development, 0);
    EXPECT_TRUE(next.OpenAgeNextLevel->activeSelf());
    EXPECT_TRUE(l.glitch_toilet->activeSelf());
    EXPECT_FALSE(l.zorbo->activeSelf());
    EXPECT_FALSE(reward.GetRewardObj->activeSelf());
    next.CloseOpenAgeNextLevel();
    EXPECT_FALSE(reward.GetRewardObj->activeSelf());
    g.Frames(1);
    EXPECT_TRUE(reward.GetRewardObj->activeSelf());
    EXPECT_EQ(reward.coinAdd, l.addCoinLev3);
    EXPECT_EQ(reward.expAdd, l.addExpLev3);
    auto events = g.analytics.TakeEvents();
    EXPECT_EQ(Count(events, "WM_Age_2"), 1);

    const int coins = g.Get<ZB_ScoreCoinsMain>().scoreMainInt;
    reward.ClaimAgeReward();
    g.Seconds(2.5);
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, coins + l.addCoinLev3);

    d.development = d.curNeedDevelopment;
    g.Seconds(5);
    EXPECT_EQ(l.CurrentLevel(), 3);
    next.CloseOpenAgeNextLevel();
    g.Frames(2);
    EXPECT_FALSE(reward.GetRewardObj->activeSelf());
    events = g.analytics.TakeEvents();
    EXPECT_EQ(Count(events, "WM_Age_3"), 1);
    EXPECT_EQ(Count(events, "WM_Age_2"), 0);

    // Level 3 has no level-up.
    d.development = 10 * d.curNeedDevelopment;
    g.Seconds(5);
    EXPECT_FALSE(next.isLoading);
    EXPECT_EQ(l.CurrentLevel(), 3);
}

// Experience 99 of 100 and a tap's point: level 2 at 0 and the unlock runs; during an attack
// the level-up waits. At level 3 the need itself does not advance, one more point does.
TEST(CreatureProgress, ExperienceLevelsUpAndTheLastNeedsOneMore) {
    CreatureGame g;
    g.config.creature->needExperience1lev = 100;
    g.StartFreePlay();
    g.analytics.TakeEvents();
    ZB_Experience& e = g.Get<ZB_Experience>();
    e.experience = 99;
    g.Get<Attack>().isAttack = true;
    g.Get<ZB_GetExperience>().AddExpToScore(1);
    g.Seconds(3);
    EXPECT_TRUE(e.expLev1) << "waits for the attack to end";
    EXPECT_EQ(e.experience, 100);
    g.Get<Attack>().isAttack = false;
    g.Frames(1);
    EXPECT_TRUE(e.expLev2);
    EXPECT_EQ(e.experience, 0);
    g.Seconds(3);
    EXPECT_TRUE(g.Get<NextExperience>().GetExpReward->activeSelf());
    EXPECT_TRUE(g.Get<NextExperience>().foodMenuObj1_2->activeSelf());
    EXPECT_EQ(Count(g.analytics.TakeEvents(), "WM_Experience_2"), 1);

    e.expLev2 = false;
    e.expLev3 = true;
    e.experience = e.needExperience3lev;
    g.Frames(2);
    EXPECT_TRUE(e.expLev3);
    e.experience += 1;
    g.Frames(1);
    EXPECT_FALSE(e.expLev3);
    EXPECT_TRUE(e.expLev4);
}

// The final experience state survives a restart: level 3 shown, its foods unlocked, no
// level-up again; an old save without "expLev4" loads as before.
TEST(CreatureProgress, TheFinalExperienceStateSurvivesARestart) {
    CreatureGame g;
    g.StartFreePlay();
    ZB_Experience& e = g.Get<ZB_Experience>();
    e.expLev1 = false;
    e.expLev4 = true;
    g.Restart(60);
    g.Frames(1);
    ZB_Experience& back = g.Get<ZB_Experience>();
    EXPECT_TRUE(back.expLev4);
    EXPECT_FALSE(back.expLev1 || back.expLev2 || back.expLev3);
    EXPECT_EQ(back.curExpLevel, 3);
    NextExperience& next = g.Get<NextExperience>();
    for (GameObject* slot : {next.foodMenuObj1_2, next.foodMenuObj2_2, next.foodMenuObj1_3})
        EXPECT_TRUE(slot->activeSelf());
    back.experience = 10000;
    g.Seconds(4);
    EXPECT_FALSE(next.GetExpReward->activeSelf());

    CreatureGame old;
    old.SaveFreePlay();
    old.prefs->SetInt("expLev2", 1);
    old.Start();
    old.Frames(1);
    EXPECT_TRUE(old.Get<ZB_Experience>().expLev2);
    EXPECT_FALSE(old.Get<ZB_Experience>().expLev4);
    EXPECT_FALSE(old.Get<NextExperience>().foodMenuObj1_3->activeSelf());
}

// Seven coins fly for 100 coins on 50: the balance counts up to exactly 150 in 2 s and is saved.
TEST(CreatureProgress, AFlightPaysItsAmountAndSaves) {
    CreatureGame g;
    g.StartFreePlay();
    auto& wallet = g.Get<ZB_ScoreCoinsMain>();
    wallet.scoreMainInt = 50;
    g.Sounds();
    g.Get<ZB_GetCoins>().RewardPileOfCoin(7, 100);
    g.Seconds(1);
    EXPECT_GT(wallet.scoreMainInt, 50);
    EXPECT_LT(wallet.scoreMainInt, 150);
    g.Seconds(1.1);
    EXPECT_EQ(wallet.scoreMainInt, 150);
    EXPECT_EQ(g.prefs->GetInt("MainScore"), 150);
    g.Seconds(1);
    const auto heard = g.Sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "addCoin"), 7);
}

// Overlapping count-ups each add their own amount, and a spend meanwhile stays spent.
TEST(CreatureProgress, OverlappingCountUpsAddUp) {
    CreatureGame g;
    g.StartFreePlay();
    auto& wallet = g.Get<ZB_ScoreCoinsMain>();
    wallet.scoreMainInt = 100;
    ZB_GetCoins& coins = g.Get<ZB_GetCoins>();
    coins.AddCoinToScore(40);
    g.Seconds(0.5);
    coins.AddCoinToScore(30);
    g.Seconds(0.5);
    wallet.scoreMainInt -= 20;  // a purchase while they run
    g.Seconds(3);
    EXPECT_EQ(wallet.scoreMainInt, 100 + 40 + 30 - 20);

    ZB_Development& d = g.Get<ZB_Development>();
    d.DevelopmentAdd(6, 0.5f);
    d.DevelopmentAdd(4, 0.5f);
    g.Seconds(2.5);
    EXPECT_FLOAT_EQ(d.development, 10);
}

// A need under 100 makes the percent's divisor 0: it shows 0 instead of dividing by zero.
TEST(CreatureProgress, ASmallExperienceNeedShowsNoPercent) {
    CreatureGame g;
    g.config.creature->needExperience1lev = 50;
    g.StartFreePlay();
    ZB_Experience& e = g.Get<ZB_Experience>();
    e.experience = 20;
    g.Frames(1);
    EXPECT_FLOAT_EQ(e.procent, 0);
    EXPECT_EQ(e.textProcent->text, "0%");
    EXPECT_EQ(e.textExp->text, "20/50");
}

// A new game: 100 coins, no development or experience, level 1; once per scene.
TEST(CreatureProgress, ANewGameStartsAtLevelOneWithAHundredCoins) {
    CreatureGame g;
    g.prefs->SetInt("isFinish", 1);  // the tutorial, which starts one itself, is behind us
    g.Start();
    g.Frames(1);
    EXPECT_NE(g.levels().cur_zb_animation_toilet, nullptr) << "a creature before any level is set";
    EXPECT_EQ(g.levels().CurrentLevel(), 0);
    g.Call("ZB_NewGame.NewGame");
    g.Frames(1);
    EXPECT_EQ(g.levels().CurrentLevel(), 1);
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, 100);
    g.Get<ZB_ScoreCoinsMain>().scoreMainInt = 5;
    g.Call("ZB_NewGame.NewGame");
    EXPECT_EQ(g.Get<ZB_ScoreCoinsMain>().scoreMainInt, 5);
}

// The console names each level's reactions by its index in level order.
TEST(CreatureProgress, TheConsoleCountsTheLevelsInOrder) {
    CreatureGame g;
    g.StartFreePlay();
    const char* models[] = {"zorbo", "glitch_toilet", "kelvo_broken"};
    for (int k = 0; k < 3; ++k) {
        std::string error;
        platform::Component* c = platform::Console(g.scene()).Resolve("ZB_Animation_Toilet#" + std::to_string(k), error);
        ASSERT_NE(c, nullptr) << error;
        EXPECT_EQ(c->gameObject()->name(), models[k]);
    }
}

}  // namespace
}  // namespace wumple::testing
