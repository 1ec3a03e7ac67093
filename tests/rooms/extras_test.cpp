// The last-stage pet's reactions and eyes, the teddy's coins, the growth sparkles that follow
// the model shown, and the developer's wand, through the real main scene.
#include <gtest/gtest.h>

#include <string>

#include "core/MoveEffects.h"
#include "core/Pig8.h"
#include "core/TeddyPig.h"
#include "pet/LookAtWumple.h"
#include "platform/anim/Animator.h"
#include "platform/physics/SphereCollider.h"
#include "rooms/HouseFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "rooms/CursorA.h"
#include "rooms/MagicWand.h"
#include "store/CoinPool.h"
#include "store/ScoreCoinsMain.h"

using namespace wumple;
using namespace wumple::testing;

namespace {

// Each tap moves touchIndex on before the reaction plays, so from 0 the three taps give 1, 2 and
// then 0 again.
TEST(Extras, TheLastStageRunsItsReactionsInTurnEachHeldItsTime) {
    House g;
    g.StartAt(13);
    GameObject* model = g.age().PlayerStages.back();
    auto& pig = *model->GetComponent<Pig8>();
    ASSERT_EQ(pig.TouchPig8.size(), 3u);
    ASSERT_EQ(pig.timeTouch.size(), 3u);
    auto* anim = pig.animator;
    // Aims at the middle of the sphere collider, turned into world space at the moment of the tap,
    // so it still hits if the model has moved.
    auto tapPet = [&] { g.TapAt(model->transform().TransformPoint(model->GetComponent<SphereCollider>()->center)); };
    for (int want : {1, 2, 0}) {
        SCOPED_TRACE(want);
        anim->SetBool("Cry", true);  // any bool left on is cleared by the reaction
        // Reading the sounds here drops those gathered so far; the check after the tap then sees
        // only what the tap started.
        g.Sounds();
        tapPet();
        EXPECT_EQ(pig.touchIndex, want);
        EXPECT_FALSE(anim->GetBool("Cry"));
        EXPECT_FALSE(g.Sounds().empty()) << "its touch sound";
        g.Frames(1);
        anim->SetBool("Cry", false);
        g.Seconds(2.6);  // past every reaction
    }
    // The reaction's bool holds for its time less 0.1 s.
    pig.touchIndex = 0;
    // Called directly from index 0, this starts reaction 1, whose time is timeTouch[1].
    pig.NextTouch();
    const std::string name = "Happy";  // the shipped second reaction
    // The two waits below straddle this moment: 0.05 s before it the bool is still on, and 0.05 s
    // after it the bool is off.
    const float hold = pig.timeTouch[1] - Pig8::kEarlyEnd;
    EXPECT_TRUE(anim->GetBool(name));
    g.Seconds(hold - 0.05);
    EXPECT_TRUE(anim->GetBool(name));
    g.Seconds(0.1);
    EXPECT_FALSE(anim->GetBool(name));

    // The eyes rest, then follow the camera again.
    auto* look = pig.LE->GetComponent<LookAtWumple>();
    ASSERT_NE(look, nullptr);
    // Switches the look component off and lets it come back by itself. It is still off after 2.4 s
    // and on again by 2.6 s, so the rest ends between the two.
    pig.LookAtFalse();
    EXPECT_FALSE(look->enabled());
    g.Seconds(2.4);
    EXPECT_FALSE(look->enabled());
    g.Seconds(0.2);
    EXPECT_TRUE(look->enabled());
}

// With countCoin at 2, the first two taps pay one coin each, the third pays nothing and starts the
// dance, and the dance's end sets i back to 0 so that the next tap pays again.
TEST(Extras, TheTeddyGivesItsCoinsThenDancesAndPaysAgain) {
    House g;
    g.StartAt(5);
    g.Go(kBedroom);
    auto& teddy = g.Get<TeddyPig>();
    teddy.countCoin = 2;
    const int before = g.Get<ScoreCoinsMain>().scoreMainInt;
    auto tap = [&] {
        g.Tap(*teddy.gameObject());
        // The second after each tap is part of the timing: the dance is checked 1 s after its tap,
        // while it still plays, and again at 2.5 s, when it is over.
        g.Seconds(1);
    };
    tap();
    tap();
    EXPECT_EQ(teddy.i, 2);
    EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, before + 2);
    tap();
    EXPECT_TRUE(teddy.isTeddy) << "its own dance";
    EXPECT_TRUE(teddy.animation->IsPlaying("TeddyPig"));
    g.Seconds(1.5);
    EXPECT_FALSE(teddy.isTeddy);
    EXPECT_EQ(teddy.i, 0);
    tap();
    EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, before + 3) << "it pays for ever";
}

// The effect object is expected at the point that belongs to the current stage. agePoints runs
// parallel to PlayerStages, so stage 6 uses entry 6 in both lists.
TEST(Extras, TheGrowthSparklesFollowTheModelShown) {
    House g;
    g.StartAt(6);
    g.Go(kLiving);
    g.Seconds(2);
    // The sparkles show while the pet grows.
    g.age().EffectGroth->SetActive(true);
    // The effect is placed during a frame, so one must run after the sparkles are switched on and
    // before the position is read.
    g.Frames(1);
    auto& move = g.Get<MoveEffects>();
    ASSERT_EQ(move.agePoints.size(), g.age().PlayerStages.size());
    const Vec3 at = move.gameObject()->transform().position();
    EXPECT_NEAR(Distance(at, move.agePoints[6]->transform().position()), 0, 1e-3f);
    EXPECT_EQ(move.agePoints[6]->parent(), g.age().PlayerStages[6]) << "it walks with the pet";
}

TEST(Extras, TheWandIsThereInDeveloperModeOnly) {
    {
        House g;
        g.StartAt(5);
        EXPECT_EQ(g.scene().FindComponent<MagicWand>(), nullptr);
        // A wand left in a player's scene does nothing.
        auto* stray = g.scene().CreateObject("Stray")->AddComponent<MagicWand>();
        // The stray wand is wired to the real pet and score, so its calls have something to change
        // and a missing reference cannot be what stops them.
        stray->wumple = &g.pet();
        stray->ScoreCoinsMain = &g.Get<ScoreCoinsMain>();
        g.pet().hunger = 10;
        stray->MaxAll();
        stray->PlusCoins();
        EXPECT_EQ(g.pet().hunger, 10);
        EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, 0);
    }
    House g;
    // Must be set before the start, because the wand is looked for in the scene that the start
    // builds.
    g.devMode = true;
    g.StartAt(5);
    auto& wand = g.Get<MagicWand>();
    // Both needs start well under 100, so reaching 100 can only come from MaxAll.
    g.pet().hunger = 10;
    g.pet().sick = 20;
    wand.MaxAll();
    EXPECT_EQ(g.pet().hunger, 100);
    EXPECT_EQ(g.pet().sick, 100);
    const int before = g.Get<ScoreCoinsMain>().scoreMainInt;
    wand.PlusCoins();
    EXPECT_EQ(g.Get<ScoreCoinsMain>().scoreMainInt, before + 200);
}

}  // namespace

namespace {

// The drawn pointer depends on screen.mousePointer. Each queued event needs a frame before its
// effect on the image can be read.
TEST(Extras, TheDrawnPointerFollowsAMouseAndShowsItsPress) {
    House g;
    g.StartAt(5);
    auto& cursor = g.Get<CursorA>();
    Screen& screen = g.engine->screen();
    g.Frames(1);
    EXPECT_FALSE(cursor.image->enabled()) << "no mouse, no drawn pointer";
    EXPECT_FALSE(screen.drawnPointer);
    screen.mousePointer = true;
    g.engine->input().QueuePointer(PointerAction::Move, {300, 200});
    g.Frames(1);
    EXPECT_TRUE(cursor.image->enabled());
    EXPECT_TRUE(screen.drawnPointer) << "the window hides the system one";
    EXPECT_EQ(cursor.image->sprite, cursor.tex);
    const Rect at = cursor.image->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    // The middle of the image, not its corner, sits on the pointer, to within a pixel.
    EXPECT_NEAR(at.x + at.width / 2, 300, 1);
    EXPECT_NEAR(at.y + at.height / 2, 200, 1);
    g.engine->input().QueuePointer(PointerAction::Down, {300, 200});
    g.Frames(1);
    // The pressed sprite lasts from Down to Up, then the plain one returns.
    EXPECT_EQ(cursor.image->sprite, cursor.texPick);
    g.engine->input().QueuePointer(PointerAction::Up, {300, 200});
    g.Frames(1);
    EXPECT_EQ(cursor.image->sprite, cursor.tex);
}

}  // namespace
