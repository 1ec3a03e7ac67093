// Touching the pet in the real main scene, by real pointer taps and drags on its collider.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "core/MainSceneFixture.h"
#include "pet/Bedroom.h"
#include "pet/MainEmocions.h"
#include "pet/MoveToChair.h"
#include "pet/TouchWumple.h"
#include "pet/TouchWumpleEvents.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleEffect.h"
#include "rooms/Bathroom.h"
#include "rooms/ChangeRoom.h"
#include "rooms/RoomNavBar.h"
#include "platform/ui/Button.h"

using namespace wumple;
using namespace wumple::platform;
using namespace wumple::testing;

namespace {

// The pet may dance or sulk in one of several ways, so the tests ask through AnyOn() whether some
// flag of the set is on, and not which.
const std::vector<std::string> kDances{"Dance1", "Dance2", "Dance3"};
const std::vector<std::string> kAnnoyed{"BadTouch1", "BadTouch2"};
constexpr int kKitchen = 0, kBathroom = 1, kBedroom = 2, kLiving = 4;

bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
}

// Drives one pet with the real pointer. The accessors go through the model of the current age, and
// that model carries one of two touch components: events() is for the hatchling at stage 2,
// touch() for the later stages used here. Neither checks for null, so each may be called only at
// its own stages.
struct TouchGame : MainGame {
    // A pet at `stage` in the living room, needs at 80.
    void StartAt(int stage) {
        SaveStage(stage, 80);
        Start();
        Frames(2);
        Go(kLiving);
        Frames(1);
        // Start-up and the room change may have left sounds and vibrations; both records are
        // emptied so the checks see only the touches.
        Sounds();
        vibration.TakeCalls();
    }
    void Go(int room) { Get<ChangeRoom>().ChangeRoomObj(room); }
    GameObject* model() { return age().PlayerStages[static_cast<std::size_t>(age().age)]; }
    Animator& anim() { return *model()->GetComponent<Animator>(); }
    TouchWumple& touch() { return *model()->GetComponent<TouchWumple>(); }
    TouchWumpleEvents& events() { return *model()->GetComponent<TouchWumpleEvents>(); }
    Vec2 PetPoint() {
        Vec2 p;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(app::ScreenPositionOf(*model(), p));
        return p;
    }
    void TapPet() { Tap(PetPoint()); }
    bool AnyOn(const std::vector<std::string>& names) {
        return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return anim().GetBool(n); });
    }
    // Presses on the pet and moves the finger `moves` times by `step` pixels, turning round
    // every `legs` moves; the finger stays down.
    void DragOnPet(Vec2 step, int moves, int legs) {
        Vec2 p = PetPoint();
        engine->input().QueuePointer(PointerAction::Down, p);
        Frames(1);
        for (int i = 0; i < moves; ++i) {
            // With 8 moves and legs of 4 the turn comes at i = 4: four moves one way, then four
            // back to the starting point. The test on i > 0 keeps the first move in the given
            // direction.
            if (i > 0 && i % legs == 0) step = step * -1.0f;
            p = p + step;
            engine->input().QueuePointer(PointerAction::Move, p);
            // A frame after each move lets the scene handle it on its own instead of as one long
            // jump.
            Frames(1);
        }
        last = p;
    }
    void Release() {
        engine->input().QueuePointer(PointerAction::Up, last);
        Frames(1);
    }
    // A negative ms accepts a call of that kind whatever its length. The record is only read, so a
    // test that wants calls from a certain moment on must empty it with TakeCalls() first.
    bool Called(VibrationCall::Kind kind, int ms = -1) {
        for (const VibrationCall& c : vibration.calls)
            if (c.kind == kind && (ms < 0 || c.milliseconds == ms)) return true;
        return false;
    }
    Vec2 last{};
};

TEST(MainTouch, OneTapDancesOnceAfterTheWindow) {
    TouchGame g;
    g.StartAt(6);
    const float window = g.touch().needTimetoReadTouch;
    g.TapPet();
    EXPECT_EQ(g.touch().touchCounter, 1);
    EXPECT_FALSE(g.AnyOn(kDances)) << "nothing before the window closes";
    // The tap is counted at once but answered only when the window has run out; the extra 0.1
    // carries the clock past its end.
    g.Seconds(window + 0.1);
    EXPECT_TRUE(g.AnyOn(kDances));
    EXPECT_TRUE(g.touch().isDancing);
    EXPECT_TRUE(g.Called(VibrationCall::Kind::Vibrate, TouchWumple::kDanceVibrateMs));
    EXPECT_TRUE(Played(g.Sounds(), "GoodOneClickTouch5"));
    // The dance is shown: the pose of the model follows it.
    EXPECT_EQ(g.anim().currentState().rfind("Dance", 0), 0u) << g.anim().currentState();
    g.Seconds(2.5);
    EXPECT_FALSE(g.AnyOn(kDances));
    EXPECT_FALSE(g.touch().isDancing);
    g.Seconds(2);
    EXPECT_FALSE(g.AnyOn(kDances)) << "one tap, one dance";
}

TEST(MainTouch, TooManyTapsAnnoyThePetWithTheBadSoundOfItsAge) {
    struct Case {
        int stage;
        const char* sound;
    };
    // One stage for each of the three bad sounds. The number in a clip's name is not always the
    // stage: stage 6 plays badTouchAge5.
    for (Case c : {Case{3, "badTouchAge3"}, Case{6, "badTouchAge5"}, Case{9, "badTouch"}}) {
        SCOPED_TRACE(c.stage);
        TouchGame g;
        g.StartAt(c.stage);
        // Exactly the threshold, which is enough. The whole run has to fall inside one reading
        // window.
        for (int i = 0; i < g.touch().needTouchesToBad; ++i) g.TapPet();
        g.Seconds(g.touch().needTimetoReadTouch + 0.1);
        EXPECT_TRUE(g.AnyOn(kAnnoyed));
        EXPECT_FALSE(g.AnyOn(kDances));
        EXPECT_TRUE(g.Called(VibrationCall::Kind::Vibrate, TouchWumple::kBadVibrateMs));
        // The annoyed answer replaces the dance and does not come on top of it.
        EXPECT_FALSE(g.Called(VibrationCall::Kind::Vibrate, TouchWumple::kDanceVibrateMs));
        const auto sounds = g.Sounds();
        EXPECT_TRUE(Played(sounds, c.sound));
        g.Seconds(2);
        EXPECT_FALSE(g.AnyOn(kAnnoyed));
        EXPECT_FALSE(g.AnyOn(kDances));
    }
}

TEST(MainTouch, TapsWhileCryingOrEatingAreNotCounted) {
    for (bool crying : {true, false}) {
        SCOPED_TRACE(crying ? "crying" : "eating");
        TouchGame g;
        g.StartAt(6);
        // Crying is brought on through hunger, while eating is set directly on its flag; the frame
        // afterwards lets the scene work out isCry.
        if (crying)
            g.pet().hunger = 10;
        else
            g.Get<MainEmocions>().isEat = true;
        g.Frames(1);
        ASSERT_TRUE(crying ? g.Get<MainEmocions>().isCry : g.Get<MainEmocions>().isEat);
        g.TapPet();
        EXPECT_EQ(g.touch().touchCounter, 0);
        EXPECT_TRUE(g.touch().isPlayTouchTimer);
        g.Seconds(1);
        EXPECT_FALSE(g.AnyOn(kDances));
    }
}

TEST(MainTouch, OnlyAVerticalStrokeOfMoreThanThreeUpAndDownPleasesThePet) {
    struct Case {
        const char* what;
        Vec2 step;
        int moves, legs;
        bool strokes;
    };
    // A step of -25 in y is upwards. Three moves each way fall just short and four are enough. The
    // last case makes six legs of four, to show that a longer stroke is still one stroke.
    const Case cases[] = {{"sideways", {30, 0}, 16, 4, false},
                          {"three up and three down", {0, -25}, 6, 3, false},
                          {"four up and four down", {0, -25}, 8, 4, true},
                          {"a long stroke", {0, -25}, 24, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchGame g;
        g.StartAt(6);
        g.pet().happiness = 50;
        g.DragOnPet(c.step, c.moves, c.legs);
        EXPECT_EQ(g.anim().GetBool("GoodTouch"), c.strokes);
        EXPECT_EQ(g.pet().happiness > 50.1f, c.strokes) << g.pet().happiness;
        EXPECT_EQ(g.touch().isGoodLongTouch, c.strokes);
        if (c.strokes) {
            const VibrationCall pattern{VibrationCall::Kind::Pattern, 0, {0, 5, 10, 5, 10}, 3};
            // One pattern for the whole stroke, even for the long one that changes direction five
            // times.
            EXPECT_EQ(std::count(g.vibration.calls.begin(), g.vibration.calls.end(), pattern), 1);
            EXPECT_TRUE(Played(g.Sounds(), "pigGoodTouchAge5"));
            EXPECT_TRUE(g.touch().goodTouchParticle->isEmitting());
        }
        g.Release();
        EXPECT_FALSE(g.anim().GetBool("GoodTouch"));
        // Lifting the finger cancels the vibration in all four cases, also where no stroke was
        // recognised.
        EXPECT_EQ(g.Called(VibrationCall::Kind::Cancel), true);
        EXPECT_FALSE(g.touch().goodTouchParticle->isEmitting());
        // The press that starts a drag is a tap; one that moved upwards is no call to dance.
        g.Seconds(1);
        // The sideways drag is left out, so this test makes no promise about a dance after it.
        if (c.step.x == 0) {
            EXPECT_FALSE(g.AnyOn(kDances));
        }
    }
}

TEST(MainTouch, TheHatchlingsSingleTouchWaitsForItsCryingToStop) {
    TouchGame g;
    g.StartAt(2);
    ASSERT_NE(g.model()->GetComponent<TouchWumpleEvents>(), nullptr);
    EXPECT_EQ(g.model()->GetComponent<TouchWumple>(), nullptr) << "one touch component per model";
    // Unlike the older pet, which ignores taps while crying, the hatchling keeps one: oneTouch
    // stays set after the window and is answered once hunger is back at 80.
    g.pet().hunger = 10;
    g.Frames(1);
    g.TapPet();
    g.Seconds(g.events().needTime + 0.2);
    EXPECT_TRUE(g.events().oneTouch);
    EXPECT_FALSE(g.AnyOn(kDances));
    g.pet().hunger = 80;
    g.Frames(2);
    EXPECT_FALSE(g.events().oneTouch);
    EXPECT_TRUE(g.AnyOn(kDances));
    // The emotion cloud comes with the dance and has to leave with it.
    EXPECT_TRUE(g.scene().Find("Canvas/Clouds/EmotionCloud")->activeSelf());
    EXPECT_TRUE(g.Called(VibrationCall::Kind::Vibrate, TouchWumpleEvents::kOneVibrateMs));
    g.Seconds(2.5);
    EXPECT_FALSE(g.AnyOn(kDances));
    EXPECT_FALSE(g.scene().Find("Canvas/Clouds/EmotionCloud")->activeSelf());
}

TEST(MainTouch, TwoTapsAngerTheHatchling) {
    TouchGame g;
    g.StartAt(2);
    g.TapPet();
    g.TapPet();
    g.Seconds(g.events().needTime + 0.1);
    EXPECT_TRUE(g.anim().GetBool("BadTouch"));
    EXPECT_FALSE(g.AnyOn(kDances));
    EXPECT_TRUE(Played(g.Sounds(), "badTouchAge3"));
    EXPECT_TRUE(g.Called(VibrationCall::Kind::Vibrate, TouchWumpleEvents::kDoubleVibrateMs));
}

// A stroke that turns blocked half-way, or whose model is switched off, still ends: the
// vibration is cancelled, happiness stops rising and taps count again.
TEST(MainTouch, AStrokeEndsWhenItsDragEndsEvenIfThePetStartedCrying) {
    TouchGame g;
    g.StartAt(2);
    // Two moves up and two back are enough for the hatchling, where the older pet needs more than
    // three each way.
    g.DragOnPet({0, -25}, 4, 2);
    ASSERT_TRUE(g.events().isLongTouch);
    EXPECT_TRUE(g.anim().GetBool("LongTouch"));
    EXPECT_TRUE(g.Called(VibrationCall::Kind::Pattern));
    EXPECT_TRUE(g.events().heartParticleSystem->isEmitting());
    g.pet().hunger = 10;  // crying starts mid-stroke
    g.Frames(2);
    ASSERT_TRUE(g.Get<MainEmocions>().isCry);
    // Emptied here so that the Cancel found below must come from the release and not from the
    // crying.
    g.vibration.TakeCalls();
    g.Release();
    EXPECT_FALSE(g.events().isLongTouch);
    EXPECT_FALSE(g.anim().GetBool("LongTouch"));
    EXPECT_TRUE(g.Called(VibrationCall::Kind::Cancel));
    EXPECT_FALSE(g.events().heartParticleSystem->isEmitting());
    const float happiness = g.pet().happiness;
    g.Seconds(1);
    // At most equal rather than equal, since the need may fall with time; a stroke still running
    // would push it up.
    EXPECT_LE(g.pet().happiness, happiness);
    g.TapPet();
    EXPECT_EQ(g.events().clickCount, 1) << "taps count again";
}

TEST(MainTouch, AModelSwitchedOffMidStrokeEndsItsStroke) {
    for (int stage : {2, 6}) {
        SCOPED_TRACE(stage);
        TouchGame g;
        g.StartAt(stage);
        // Five moves each way are enough for both touch components.
        g.DragOnPet({0, -25}, 10, 5);
        GameObject* model = g.model();
        const bool stroking = stage == 2 ? g.events().isLongTouch : g.touch().isGoodLongTouch;
        ASSERT_TRUE(stroking);
        g.vibration.TakeCalls();
        // The finger is still down and no frame runs before the next checks, so the switching off
        // itself must end the stroke.
        model->SetActive(false);  // as when the pet grows into the next model
        EXPECT_TRUE(g.Called(VibrationCall::Kind::Cancel));
        if (stage == 2) {
            EXPECT_FALSE(model->GetComponent<TouchWumpleEvents>()->isLongTouch);
            EXPECT_FALSE(model->GetComponent<Animator>()->GetBool("LongTouch"));
        } else {
            EXPECT_FALSE(model->GetComponent<TouchWumple>()->isGoodLongTouch);
            EXPECT_FALSE(model->GetComponent<Animator>()->GetBool("GoodTouch"));
        }
        const float happiness = g.pet().happiness;
        g.Seconds(1);
        EXPECT_LE(g.pet().happiness, happiness);
        g.Release();
    }
}

TEST(MainTouch, ThePetIsPlacedForEachRoom) {
    TouchGame g;
    g.StartAt(6);
    auto& place = g.Get<MoveToChair>();
    GameObject* pet = place.gameObject();
    // Positions are floats, so a distance below 0.001 counts as equal. What is measured is the
    // object that holds MoveToChair, not the stage model.
    auto near = [&](Vec3 want) { return (pet->transform().position() - want).Length() < 1e-3f; };
    EXPECT_TRUE(near(place.startPoint));
    EXPECT_TRUE(place.basket->activeSelf());

    // Into the kitchen by its button: at the table, the basket away, and the pet sits.
    auto& nav = g.Get<RoomNavBar>();
    ASSERT_TRUE(nav.buttons[0]->GetComponentInChildren<Button>()->Click());
    g.Frames(2);
    EXPECT_TRUE(near(place.kitchenPoint));
    EXPECT_FALSE(place.basket->activeSelf());
    EXPECT_TRUE(g.anim().GetBool("Seat"));
    EXPECT_FALSE(g.Get<ChangeRoom>().needUpdateKitchenTriggerAnim);

    g.Go(kLiving);
    g.Frames(2);
    EXPECT_TRUE(near(place.startPoint));
    EXPECT_TRUE(place.basket->activeSelf());
    EXPECT_FALSE(g.anim().GetBool("Seat")) << "up from the table";

    g.Go(kBedroom);
    g.pet().sleep = 30;
    g.Frames(1);
    g.Get<Bedroom>().Bed();
    g.Frames(1);
    EXPECT_TRUE(near(place.bedPoint));
    // Wakes the pet by clearing the flag rather than waiting out its sleep; the next frame brings
    // it back to the start.
    g.Get<Bedroom>().IsSleep = false;
    g.Frames(1);
    EXPECT_TRUE(near(place.startPoint));

    g.Go(kBathroom);
    g.Frames(1);
    g.Get<Bathroom>().Toilet();
    g.Frames(1);
    EXPECT_TRUE(near(place.toiletPoint));
    // The toilet visit ends by itself within this time, with no call to end it.
    g.Seconds(3.2);
    EXPECT_TRUE(near(place.startPoint));
}

}  // namespace

TEST(MainTouch, TheBasketWidensAsThePetGrows) {
    float width[2] = {};
    int i = 0;
    for (int stage : {3, 13}) {
        TouchGame g;
        g.StartAt(stage);
        width[i++] = g.Get<MoveToChair>().basket->transform().localScale.x;
    }
    EXPECT_GT(width[0], 0.8f);
    EXPECT_GT(width[1], width[0] + 0.3f);
}
