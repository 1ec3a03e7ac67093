// The mini-game launcher, the play timer and the play-wish cloud in the real main scene.
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "core/Loading.h"
#include "core/SaveAllPrefs.h"
#include "minigames/CloudGame.h"
#include "minigames/CloudsMessageGame.h"
#include "minigames/LaunchFixture.h"
#include "minigames/MiniGameDropDown.h"
#include "platform/scene/SceneManager.h"
#include "rooms/FoodButton.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

constexpr int kHamsterPig = 0, kAngryPigGifts = 1;

// A pet at stage 4 with the tutorial done, the menus usable, and the gift-catching game there to
// be loaded (a stand-in until its scene is in the build).
void StartReady(LaunchGame& g) {
    g.SaveStage(4);
    g.Start();
    if (!g.engine->scenes().Has("AngryPigGifts")) g.engine->scenes().Register("AngryPigGifts", [](Scene&) {});
    g.Frames(3);
}

TEST(MiniGameLauncher, ALaunchSavesInOrderFlushesOnceAndThenLoads) {
    LaunchGame g;
    StartReady(g);
    Dropdown& dd = g.launcher();
    EXPECT_EQ(dd.value(), Dropdown::kNothingChosen);  // so the first entry is a choice too
    g.Get<CloudGame>().gameTime = 500;
    g.journal->journal.clear();

    g.PickGame(kAngryPigGifts);
    const auto& j = g.journal->journal;
    ASSERT_FALSE(j.empty());
    EXPECT_EQ(std::count(j.begin(), j.end(), "<flush>"), 1);
    EXPECT_EQ(j.back(), "<flush>");  // every key is written before the load begins
    EXPECT_TRUE(g.engine->scenes().isLoading());
    EXPECT_TRUE(g.Get<Loading>().progressBar->activeInHierarchy());
    EXPECT_EQ(g.prefs->GetFloat("gameTime"), 0);
    EXPECT_EQ(g.prefs->GetInt(MiniGameDropDown::kTutorialKey), 1);
    // The whole save (the play timer at its place in it), the food slots, the pet, its age, the
    // tutorial's step, then the missions.
    const long all = g.Last("missTime"), food = g.Last(g.Get<FoodButton>().Key()), pet = g.Last("_hunger"),
               age = g.Last("_age"), tutorial = g.Last(MiniGameDropDown::kTutorialKey), missions = g.Last("apgCount"),
               last = g.Last("mission24finish");
    EXPECT_LT(g.Last("gameTime"), all);
    EXPECT_LT(all, food);
    EXPECT_LT(food, pet);
    EXPECT_LT(pet, age);
    EXPECT_LT(age, tutorial);
    EXPECT_LT(tutorial, missions);
    EXPECT_LT(missions, last);
    g.Frames(8);
    EXPECT_EQ(g.scene().name(), "AngryPigGifts");
}

TEST(MiniGameLauncher, AGameNotInTheBuildIsGreyAndLaunchesNothing) {
    LaunchGame g;
    g.SaveStage(4);
    g.Start();
    g.engine->scenes().Unregister("HamsterPig");  // a build without the tapping game
    if (!g.engine->scenes().Has("AngryPigGifts")) g.engine->scenes().Register("AngryPigGifts", [](Scene&) {});
    g.Frames(3);
    Dropdown& dd = g.launcher();
    EXPECT_FALSE(dd.IsOptionEnabled(kHamsterPig));
    EXPECT_TRUE(dd.IsOptionEnabled(kAngryPigGifts));
    g.journal->journal.clear();
    g.PickGame(kHamsterPig);
    EXPECT_TRUE(g.journal->journal.empty());
    EXPECT_FALSE(g.engine->scenes().isLoading());
    EXPECT_EQ(dd.value(), Dropdown::kNothingChosen);
}

TEST(MiniGameLauncher, TheDropDownWaitsForTheTutorialAndTheEgg) {
    LaunchGame g;
    g.SaveStage(2, 80, false);  // an older pet is past the tutorial whatever the save says
    g.Start();
    g.Frames(3);
    EXPECT_TRUE(g.launcher().gameObject()->activeInHierarchy());
    EXPECT_FALSE(g.launcher().interactable);
    g.Restart(0);
    g.prefs->SetInt("_age", 1);
    g.Restart(0);
    g.Frames(3);
    EXPECT_FALSE(g.launcher().gameObject()->activeInHierarchy());
}

TEST(MiniGameLauncher, ThePlayTimerRunsAndIsSavedAtItsPlace) {
    LaunchGame g;
    g.SaveStage(4);
    g.prefs->SetFloat("gameTime", 40);
    g.Start();
    g.Seconds(2);
    CloudGame& timer = g.Get<CloudGame>();
    EXPECT_NEAR(timer.gameTime, 42, 0.05);
    const auto names = g.Get<SaveAllPrefs>().RoutineNames();
    const auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_EQ(at("CloudGame.SavePrefs"), at("Kaka.SavePrefsKaka") + 1);
    EXPECT_LT(at("CloudGame.SavePrefs"), at("CloudMissions.SavePrefs"));
    g.Restart(100);  // time away is not play
    g.Frames(1);
    EXPECT_NEAR(g.Get<CloudGame>().gameTime, 42, 0.05);
}

TEST(MiniGameLauncher, ThePlayWishCloudShowsForAWellKeptPetAndGoesOnlyWithTheStage) {
    LaunchGame g;
    g.SaveStage(4, 80);
    g.Start();
    g.Frames(2);
    GameObject* cloud = g.Get<CloudsMessageGame>().cloudGame;
    EXPECT_TRUE(cloud->activeSelf());
    g.pet().hunger = 10;  // a need that drops afterwards leaves it up
    g.Frames(2);
    EXPECT_TRUE(cloud->activeSelf());
    g.age().age = g.age().LastStage();
    g.Frames(2);
    EXPECT_FALSE(cloud->activeSelf());

    // Never before the tutorial is over, and not while a game was just played.
    LaunchGame fresh;
    fresh.SaveStage(2, 80, false);
    fresh.Start();
    fresh.Frames(2);
    EXPECT_FALSE(fresh.Get<CloudsMessageGame>().cloudGame->activeSelf());
    LaunchGame played;
    played.SaveStage(4, 80);
    played.prefs->SetInt("isGame", 1);
    played.Start();
    played.Frames(2);
    CloudsMessageGame& wish = played.Get<CloudsMessageGame>();
    EXPECT_FALSE(wish.cloudGame->activeSelf());
    played.Seconds(wish.timeForOpenCloud + 1);
    EXPECT_TRUE(wish.cloudGame->activeSelf());
    EXPECT_FALSE(wish.isGame);
}

}  // namespace
