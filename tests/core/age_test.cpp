// Age and growth through the real scene: the gift, the egg taps and the hatch, the growth
// conditions, one step per frame with its analytics, and the age display.
#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "core/AgeIcon.h"
#include "core/ChangeEggText.h"
#include "core/Stage01.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rooms/MoveBath.h"

using namespace wumple;
using namespace wumple::testing;

namespace {

// Taps an object where the main camera shows it. Press and release are queued together and handled
// in a single frame, unlike MainGame::Tap, which spends two. A failed ASSERT here leaves only this
// helper, and the calling test carries on.
void TapObject(MainGame& g, const GameObject& obj) {
    Camera* cam = Camera::Main(g.scene());
    ASSERT_NE(cam, nullptr);
    const Screen& screen = g.engine->screen();
    Vec3 p = cam->WorldToScreenPoint(obj.transform().position(), screen.width, screen.height);
    // A point behind the camera still projects to some x and y, so without this check the tap
    // would land on an unrelated spot.
    ASSERT_GT(p.z, 0) << obj.name() << " is behind the camera";
    g.engine->input().QueuePointer(PointerAction::Down, {p.x, p.y});
    g.engine->input().QueuePointer(PointerAction::Up, {p.x, p.y});
    g.Frames(1);
}

// Returns the indexes of all stage models whose own active flag is set, in stage order. Comparing
// the whole list catches an old model left visible beside the new one as well as a missing one.
std::vector<int> ShownModels(MainGame& g) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < g.age().PlayerStages.size(); ++i)
        if (g.age().PlayerStages[i]->activeSelf()) shown.push_back(int(i));
    return shown;
}

TEST(Growth, TheGiftOpensIntoAnEggThatHatchesAfterItsTaps) {
    MainGame g;
    g.Start();
    bool giftOpen = false;
    // Growth asks this hook whether the gift is open, so setting the local variable later is what
    // opens it.
    g.age().giftOpen = [&] { return giftOpen; };
    GameObject* menu = g.scene().Find("Canvas/MainMenu");
    // Five seconds of frames, well past the three-second stage, so only the closed gift can be
    // holding growth back.
    g.Frames(300);
    EXPECT_EQ(g.age().age, 0) << "ready after 3 s, but the gift is still closed";
    EXPECT_TRUE(g.age().readyForNextStage);
    EXPECT_FALSE(menu->activeSelf());

    giftOpen = true;
    g.Frames(1);
    EXPECT_EQ(g.age().age, 1);
    g.Frames(60);  // the new-stage sequence shows the egg half way through the growth clip
    EXPECT_EQ(ShownModels(g), std::vector<int>{1});

    // Two taps in quick succession crack the shell once; the egg counts both.
    GameObject* egg = g.age().PlayerStages[1];
    auto& look = *egg->GetComponent<ChangeEggText>();
    TapObject(g, *egg);
    TapObject(g, *egg);
    EXPECT_EQ(look.i, 1);
    // Two taps were taken off the count, leaving 6, while the crack counter rose by only one: the
    // second tap came while the first tap's clip was still playing.
    EXPECT_EQ(g.age().Stage01_1->PickCount, 6);
    EXPECT_EQ(egg->GetComponent<Animator>()->GetBool("PickEgg"), true);
    // Eight taps, one lost in a tap clip: the three cracks spread over them.
    std::vector<bool> lastCrack;
    // The 40 frames, two thirds of a second, let the tap clip finish so that each of these taps
    // counts for the cracks too. The age check stops the tapping if the egg hatches early.
    for (int k = 0; k < 6 && g.age().age == 1; ++k) {
        g.Frames(40);
        TapObject(g, *egg);
        lastCrack.push_back(look.eggParts[2]->activeSelf());
    }
    EXPECT_EQ(g.age().Stage01_1->PickCount, 0);
    EXPECT_EQ(look.i, 7);
    // The crack counter runs from 2 to 7 over these six taps, and the last shell part appears when
    // it reaches 6, on the fifth of them.
    EXPECT_EQ(lastCrack, (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_TRUE(look.eggParts[1]->activeSelf());
    // Two quick taps plus six slow ones: the tap that added no crack still vibrates.
    EXPECT_EQ(g.vibration.TakeCalls().size(), 8u);

    // The hatch happens in the frame of the last tap, the stage timer having run out long ago.
    EXPECT_EQ(g.age().age, 2);
    // The exact values hold only in the hatch frame, before any need has drained, so no frame may
    // run between the last tap and these checks.
    EXPECT_EQ(g.pet().hunger, 30);
    EXPECT_EQ(g.pet().toilet, 100);
    EXPECT_TRUE(g.Get<TutorialWumple>().isNeedToKitchen);
    EXPECT_FLOAT_EQ(g.age().ageFloat, 0);
    g.Frames(1);
    EXPECT_LT(g.pet().hunger, 30) << "draining starts with the next frame";

    // The age changes at once, but the model is swapped by the new-stage sequence, which needs
    // this second of frames.
    g.Frames(60);
    EXPECT_EQ(ShownModels(g), std::vector<int>{2});
    EXPECT_EQ(g.prefs->GetInt("_age"), 2);
    EXPECT_EQ(g.analytics.TakeEvents(), (std::vector<std::string>{"Stage_1", "Stage_2"}));
    EXPECT_TRUE(menu->activeSelf());
}

TEST(Growth, EachStageGrowsOnlyWhenItsTimeHasPassedAndThePetIsFedAndOutOfTheBath) {
    struct Case {
        const char* what;
        int stage;
        // Zero is the telling value: stage 2 must exceed its time to grow, while stages 3 and 12
        // grow on reaching it.
        float timeOver;    // ageFloat minus the stage's duration
        // Hunger must be strictly above the norm: rows with 0 do not grow even when their time is
        // up.
        float fedOver;     // hunger minus HungerNorm
        // The tutorial holds back stage 2 only as far as these rows go; stage 9 grows without it.
        bool tutorialDone;
        bool inBath;
        bool grows;
    } cases[] = {
        {"stage 2 at exactly its time", 2, 0, 1, true, false, false},
        {"stage 2 just past its time", 2, 0.5f, 1, true, false, true},
        {"stage 2 waits for the tutorial", 2, 1e6f, 50, false, false, false},
        {"stage 2 in the bath", 2, 0.5f, 1, true, true, false},
        {"stage 2 at exactly the hunger norm", 2, 0.5f, 0, true, false, false},
        {"stage 3 at exactly its time", 3, 0, 1, true, false, true},
        {"stage 3 before its time", 3, -0.5f, 1, true, false, false},
        {"stage 3 at the hunger norm", 3, 0, 0, true, false, false},
        {"stage 7 in the bath", 7, 0, 1, true, true, false},
        {"stage 9 without the tutorial", 9, 0, 1, false, false, true},
        {"stage 12 to the last", 12, 0, 1, true, false, true},
        {"the last stage never grows", 13, 1e6f, 50, true, false, false},
    };
    for (const Case& c : cases) {
        MainGame g;
        g.SaveStage(c.stage, 80, c.tutorialDone);
        g.Start();
        g.Frames(1);
        // With game time stopped, the deciding frame adds nothing to the age timer and drains no
        // hunger, so the values set below are judged exactly at their limits.
        g.Freeze();
        g.Get<TutorialWumple>().FINISH_tutoial = c.tutorialDone;
        AgePlayer& age = g.age();
        // Makes sure the first frame did not already grow the pet, which would shift every later
        // check by a stage.
        ASSERT_EQ(age.age, c.stage) << c.what;
        // A stage model may have no MoveBath. A bath row on such a model would then fail at the
        // age.inBath check below and not pass by accident.
        if (auto* bath = age.PlayerStages[std::size_t(c.stage)]->GetComponent<MoveBath>()) bath->inBath = c.inBath;
        // The limits are read from the running scene and the table holds only offsets, so the rows
        // stay valid when durations or the hunger norm are retuned.
        age.ageFloat = g.Get<AgeFloat>().timeNextAge + c.timeOver;
        g.pet().hunger = age.HungerNorm + c.fedOver;
        g.Frames(1);
        EXPECT_EQ(age.inBath, c.inBath) << c.what;
        EXPECT_EQ(age.age, c.grows ? c.stage + 1 : c.stage) << c.what;
    }
}

TEST(Growth, AStageTimerSavedBelowZeroCountsFromZero) {
    // Stage 3 lasts ten minutes; eleven away grow the pet on return, whatever the save held.
    for (bool onReturn : {false, true}) {
        // The two rounds reach the same state by different paths: starting the game on the bad
        // save, or returning to a running game whose save went bad during the pause.
        MainGame g;
        g.SaveStage(3, 80);
        g.prefs->SetFloat("ageFloat", -1e9f);
        if (onReturn) {
            g.prefs->SetFloat("ageFloat", 0);
            g.Start();
            g.Frames(1);
            g.engine->Pause(true);
            // Written after the pause, because the save made on pausing would overwrite it.
            g.prefs->SetFloat("ageFloat", -1e9f);
        }
        // 660 seconds against a stage of 600. Added to the stored value as it stands, they would
        // leave the timer far below zero and the pet would not grow.
        g.clock.Advance(660);
        if (onReturn) {
            g.engine->Pause(false);
        } else {
            g.Start();
        }
        EXPECT_NEAR(g.age().ageFloat, 660, 0.1f) << (onReturn ? "return" : "start");
        g.Frames(1);
        EXPECT_EQ(g.age().age, 4) << (onReturn ? "return" : "start");
    }
}

TEST(Growth, OneStepPerFrameEachWithItsStageEvent) {
    MainGame g;
    // Has to happen before Start, which passes the config on to the scenes. The needs saved at 100
    // keep hunger from blocking any step.
    g.config.main->stageMinutes.fill(0);  // every stage is over as soon as it begins
    g.SaveStage(3, 100);
    g.Start();
    std::vector<int> ages;
    // Ten frames take the pet from 3 to 13, and two more show that it stays there.
    for (int f = 0; f < 12; ++f) {
        g.Frames(1);
        ages.push_back(g.age().age);
    }
    EXPECT_EQ(ages, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 13}));
    EXPECT_TRUE(g.age().EffectGroth->activeSelf());
    // Lets the new-stage sequence play out. Even though growth outran it, each stage must have
    // reported exactly one event, in order, and only the last model may remain.
    g.Frames(150);
    std::vector<std::string> expected;
    for (int stage = 4; stage <= 13; ++stage) expected.push_back("Stage_" + std::to_string(stage));
    EXPECT_EQ(g.analytics.TakeEvents(), expected);
    EXPECT_EQ(ShownModels(g), std::vector<int>{13});
    EXPECT_EQ(g.prefs->GetInt("_age"), 13);
    EXPECT_FALSE(g.age().EffectGroth->activeSelf());
}

TEST(Growth, AStageThatRanOutWhileAwayGrowsOnTheFirstFrameOnceFed) {
    MainGame g;
    g.SaveStage(5, 10);  // hungry: below the norm of 20
    g.Start();
    g.Frames(1);
    // The restart saves, moves the clock three hours and loads again, so the timer is over while
    // hunger is still too low.
    g.Restart(3 * 3600);
    g.Frames(1);
    EXPECT_EQ(g.age().age, 5);
    // Ready means only that the time is up; hunger is judged separately, so the flag can be set
    // while the age stands still.
    EXPECT_TRUE(g.age().readyForNextStage);
    EXPECT_EQ(g.Get<AgeIcon>().minutesTextIconAge->text, "Ready!");
    g.pet().hunger = 60;
    g.Frames(1);
    EXPECT_EQ(g.age().age, 6);
}

TEST(AgeIcon, ShowsTheStageAndTheTimeLeft) {
    struct Case {
        int stage;
        // The slider shows the elapsed share: 7200 - 3725 = 3475, divided by 7200. The same 3725
        // seconds split into 1 hour, 2 minutes and 5 seconds.
        float duration, remaining;
        const char* screen;
        const char* icon;
        float slider;
    } cases[] = {
        {4, 7200, 3725, "1h 2m 5sec", "1:02:05", 3475 / 7200.0f},
        {4, 1200, 600, "0h 10m 0sec", "0:10:00", 0.5f},
        {6, 1000, 307, "0h 5m 7sec", "0:05:07", 0.693f},
        {5, 1000, 0, "Ready!", "Ready!", 1},
        {8, 1000, 800, "0h 13m 20sec", "0:13:20", 1},  // stage 8 always shows a full slider
        {13, 0, 0, "School", "School!", 1},           // nothing left to divide by
    };
    for (const Case& c : cases) {
        MainGame g;
        g.SaveStage(c.stage, 0);  // starving, so nothing grows while we look
        g.Start();
        g.Frames(1);
        // Stops the timer, so the frame that refreshes the texts shows exactly the time left given
        // in the row.
        g.Freeze();
        AgeIcon& icon = g.Get<AgeIcon>();
        icon.ClickAgeIcon();
        // StageDuration gives a pointer into the live durations, so writing through it changes the
        // stage for this scene. It may be null, and the last stage is left alone.
        if (float* d = g.Get<AgeFloat>().StageDuration(c.stage); d && c.stage < 13) *d = c.duration;
        g.age().ageFloat = c.duration - c.remaining;
        g.Frames(1);
        EXPECT_EQ(icon.ageText->text, "Age: " + std::to_string(c.stage));
        EXPECT_EQ(icon.ageTextIconAge->text, std::to_string(c.stage));
        EXPECT_EQ(icon.minutesText->text, c.screen) << c.stage << " " << c.remaining;
        EXPECT_EQ(icon.minutesTextIconAge->text, c.icon) << c.stage << " " << c.remaining;
        EXPECT_NEAR(icon.slider->value(), c.slider, 1e-3f) << c.stage << " " << c.remaining;
        // Exact comparison works because the table uses whole seconds, which a float of this size
        // holds without rounding.
        EXPECT_EQ(icon.secForNotification, c.remaining);
        EXPECT_TRUE(icon.ClockObj->activeSelf());
    }
    MainGame egg;
    egg.SaveStage(1);
    egg.Start();
    egg.Frames(1);
    // An egg has no countdown to show, so the clock stays hidden before hatching.
    EXPECT_FALSE(egg.Get<AgeIcon>().ClockObj->activeSelf());
}

}  // namespace

TEST(AgeBadge, BeforeHatchingShowsTheGiftOrTheEggAndWhatToDo) {
    struct Row {
        int stage;
        const char* shown;  // the badge's picture, or "" for the number
        const char* hint;
    } rows[] = {{0, "Badge_gift", "Tap the gift!"}, {1, "Badge_egg", "Tap the egg!"}, {3, "", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        MainGame g;
        g.SaveStage(row.stage);
        g.Start();
        g.Frames(2);
        GameObject* badge = g.scene().Find("Canvas/AgeIcon/AgeBadge");
        ASSERT_NE(badge, nullptr);
        // The number and the pictures exclude each other: the number shows only when the row names
        // no picture.
        EXPECT_EQ(badge->Find("AgeNumber")->activeSelf(), std::string(row.shown).empty());
        // Both pictures are checked in every row, so a gift left visible beside the egg would
        // fail.
        for (const char* picture : {"Badge_gift", "Badge_egg"})
            EXPECT_EQ(badge->Find(picture)->activeSelf(), std::string(row.shown) == picture) << picture;
        GameObject* hint = g.scene().Find("Canvas/AgeIcon/BadgeHint");
        EXPECT_EQ(hint->activeSelf(), *row.hint != 0);
        if (*row.hint) {
            EXPECT_EQ(hint->GetComponent<Text>()->text, row.hint);
        }
    }
}
