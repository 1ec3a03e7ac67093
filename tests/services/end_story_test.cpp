// The end of the story through the real scenes: the end cloud and its confirmation, the change to
// "EndGame" after the pig's yes, the story's pages, and the new game back in "Wumple" with the
// coins, purchases and tutorial kept.
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "core/ButtonFinish.h"
#include "core/EndGame.h"
#include "core/MainSceneFixture.h"
#include "core/OffEffectsObj.h"
#include "core/ResetGame.h"
#include "core/Stage01.h"
#include "missions/ManagerMissions.h"
#include "missions/MissoinMain.h"
#include "pet/Bedroom.h"
#include "pet/MainEmocions.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/SceneManager.h"
#include "scenes/HouseBuilder.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::testing;

namespace {

// Plays the end of the story in the running game: from the end cloud over the grown pig, through
// its yes or no, to the story scene and back to a new game. The tests write the save first, start
// the game, call the buttons' handlers and then let frames or seconds pass before looking at the
// result. Scene changes replace the objects, so components are looked up again after each change.
// The last test stands apart and checks when the tears stay hidden.
struct EndGameTest : ::testing::Test, MainGame {
    // The stage and the coins are written before Start so that the game comes up with them; the
    // two frames let the scene settle before a test looks at it.
    void AtTheLastStage(int coins = 321) {
        SaveStage(13);
        prefs->SetInt("MainScore", coins);
        Start();
        Frames(2);
    }
    ButtonFinish& finish() { return Get<ButtonFinish>(); }
    std::string SceneName() { return engine->scene()->name(); }
    // The pig says yes and the story loads.
    void ToTheStory() {
        finish().PickEndCloud();
        finish().Button_Yes();
        // Half a second beyond the leave delay leaves room for the story scene to load.
        Seconds(ButtonFinish::kLeaveDelay + 0.5);
        ASSERT_EQ(SceneName(), "EndGame");
        Frames(1);
    }
};

TEST_F(EndGameTest, TheCloudAsksAndNoGoesBack) {
    AtTheLastStage();
    ButtonFinish& f = finish();
    ASSERT_TRUE(f.endCloud->activeSelf()) << "the cloud shows over the grown pig";
    f.PickEndCloud();
    Frames(1);
    EXPECT_TRUE(f.FinishGame->activeSelf());
    EXPECT_FALSE(f.MainButtons->activeInHierarchy());
    EXPECT_FALSE(f.endCloud->activeSelf());
    EXPECT_TRUE(f.AnimatorPig8->GetBool("EndMenu"));

    f.Button_No();
    Frames(1);
    EXPECT_FALSE(f.FinishGame->activeSelf());
    EXPECT_TRUE(f.MainButtons->activeInHierarchy());
    EXPECT_TRUE(f.endCloud->activeSelf()) << "the cloud can be tapped again";
    EXPECT_FALSE(f.AnimatorPig8->GetBool("EndMenu"));
    EXPECT_EQ(SceneName(), "Wumple");
}

TEST_F(EndGameTest, TheCloudAndTheYesAnswerTaps) {
    AtTheLastStage();
    // Order matters: the tap on the cloud opens the question that holds the Yes button, and the
    // button's screen position is asked for only in the second round, after a frame has passed.
    for (GameObject* o : {finish().endCloud, scene().Find("Canvas/FinishGame/Yes")}) {
        Vec2 p;
        ASSERT_TRUE(app::ScreenPositionOf(*o, p)) << o->Path();
        Tap(p);
        Frames(1);
    }
    EXPECT_TRUE(finish().isExitPig);
}

TEST_F(EndGameTest, YesSavesAndTheStoryLoadsThreeSecondsLaterNotBefore) {
    AtTheLastStage();
    // Throws away the events of the start-up, so the comparison below sees game_finish alone.
    analytics.TakeEvents();
    finish().PickEndCloud();
    ButtonFinish& f = finish();
    f.Button_Yes();
    EXPECT_TRUE(f.AnimatorPig8->GetBool("Yes"));
    EXPECT_FALSE(f.LE->enabled());
    EXPECT_EQ(analytics.TakeEvents(), (std::vector<std::string>{"game_finish"}));
    const int flushes = analytics.flushCount();
    f.Button_No();  // yes cannot be taken back
    EXPECT_TRUE(f.isExitPig);
    Frames(1);
    EXPECT_EQ(analytics.flushCount(), flushes) << "game_finish waits in the buffer";
    // Stops 0.1 s short of the delay; the 0.5 s that follow end about 0.4 s past it, so the change
    // is pinned between the two checks.
    Seconds(ButtonFinish::kLeaveDelay - 0.1);
    EXPECT_EQ(SceneName(), "Wumple");
    Seconds(0.5);
    EXPECT_EQ(SceneName(), "EndGame");
}

TEST_F(EndGameTest, TheStoryTurnsItsPagesAndTheNewGameStartsAtTheGiftBox) {
    prefs->SetInt("wallp_kitchen_buyed1", 1);
    AtTheLastStage(321);
    // Moves the current mission from the first to the fifth, so the new game's return to the first
    // one can be seen.
    Get<ManagerMissions>().missions[0]->currentMission = false;
    Get<ManagerMissions>().missions[4]->currentMission = true;
    ToTheStory();
    EndGame& story = Get<EndGame>();
    ASSERT_EQ(story.EndStoryList.size(), 5u);
    EXPECT_TRUE(story.EndStoryList[0]->activeSelf());
    EXPECT_FALSE(story.ArrowLeft->activeSelf());
    EXPECT_TRUE(story.ArrowRight->activeSelf());
    EXPECT_FALSE(story.StartNewGame->activeSelf());
    // Back on the first page must do no harm. Six steps forward over five pages then try to go
    // past the end, and `a` must stop at 4.
    story.PickBackArrow();
    for (int i = 0; i < 6; ++i) story.PickNextArrow();
    Frames(1);
    EXPECT_EQ(story.a, 4) << "not past the last page";
    EXPECT_FALSE(story.ArrowRight->activeSelf());
    EXPECT_TRUE(story.ArrowLeft->activeSelf());
    EXPECT_TRUE(story.StartNewGame->activeSelf());
    EXPECT_TRUE(story.EndStoryList[4]->activeSelf());
    EXPECT_FALSE(story.EndStoryList[0]->activeSelf());

    analytics.TakeEvents();
    // Moving the clock makes any LastTime saved before the reading differ from the time of the
    // pick.
    clock.Advance(600);  // ten minutes of reading
    const int flushes = analytics.flushCount();
    story.PickNewGame();
    EXPECT_EQ(prefs->GetString("LastTime"), clock.Now().ToString());
    EXPECT_EQ(analytics.TakeEvents(), (std::vector<std::string>{"end_final_story"}));
    // Unlike game_finish, which waits in the buffer, this event is sent at once: exactly one more
    // flush.
    EXPECT_EQ(analytics.flushCount(), flushes + 1);
    Seconds(0.5);
    ASSERT_EQ(SceneName(), "Wumple");
    Frames(1);
    EXPECT_EQ(age().age, 0);
    // NaN is not equal to itself, so this comparison fails if the reset left ageFloat as one.
    EXPECT_EQ(age().ageFloat, age().ageFloat) << "a number";
    EXPECT_TRUE(age().PlayerStages[0]->activeSelf());
    EXPECT_FALSE(age().PlayerStages[13]->activeSelf());
    EXPECT_EQ(age().Stage01_1->PickCount, 5);
    EXPECT_EQ(prefs->GetInt("_age"), 13) << "the reset writes nothing: a kill now comes back at the last stage";
    EXPECT_TRUE(Get<ManagerMissions>().missions[0]->currentMission);
    EXPECT_FALSE(Get<ManagerMissions>().missions[4]->currentMission);
    EXPECT_EQ(Get<ScoreCoinsMain>().scoreMainInt, 321);
    EXPECT_EQ(scene().FindComponents<ResetGame>().size(), 1u) << "one request object across the scenes";
    // The flag is down again once the new game has begun, so the request does not stay raised.
    EXPECT_FALSE(scene().FindComponent<ResetGame>()->IsEnd);

    // Starts again from the save, to tell what was really stored from what only the running scene
    // held.
    Restart(0);
    EXPECT_EQ(prefs->GetInt("_age"), 0) << "the new stage reached the save";
    EXPECT_EQ(prefs->GetInt("MainScore"), 321);
    EXPECT_EQ(prefs->GetInt("wallp_kitchen_buyed1"), 1);
    EXPECT_EQ(prefs->GetInt("FINISH_tutoial"), 1);
}

TEST_F(EndGameTest, TheStoryRunsAloneAndItsNewGameStartsAtTheGiftBox) {
    // The story is opened directly, without the cloud and the yes, so its new game must work
    // without them. The saved stage 13 makes the age of 0 a real change.
    SaveStage(13);
    sceneName = "EndGame";
    Start();
    Frames(1);
    Get<EndGame>().PickNewGame();
    Seconds(0.5);
    ASSERT_EQ(SceneName(), "Wumple");
    Frames(1);
    EXPECT_EQ(age().age, 0);
}

TEST_F(EndGameTest, AOnePageStoryShowsNoArrowsAndTheNewGameAtOnce) {
    // Set before Start, as the story builds its pages from it. The only page is both first and
    // last, so neither arrow has anywhere to go.
    config.main->storyPages = {"The end."};
    sceneName = "EndGame";
    Start();
    Frames(1);
    EndGame& story = Get<EndGame>();
    EXPECT_FALSE(story.ArrowLeft->activeSelf());
    EXPECT_FALSE(story.ArrowRight->activeSelf());
    EXPECT_TRUE(story.StartNewGame->activeSelf());
    EXPECT_TRUE(story.EndStoryList[0]->activeSelf());
}

TEST_F(EndGameTest, TearsStayOffForTheGiftBoxTheEggAndASleepingPet) {
    for (int stage : {0, 1, 5}) {
        SaveStage(stage);
        Start();
        Frames(1);
        GameObject* tears = Get<MainEmocions>().TearsLeft->gameObject();
        // Switched on by hand, so finding them off a frame later proves that the game hid them.
        // Stage 5 is neither gift box nor egg, and there sleep is the reason.
        tears->SetActive(true);
        if (stage == 5) Get<Bedroom>().IsSleep = true;
        Frames(1);
        EXPECT_FALSE(tears->activeSelf()) << stage;
        // Ends this run so the next stage can be saved and started afresh.
        Stop();
    }
}

}  // namespace

