// A wash through the real main scene, played by pointer drags: into the bath, scrub, rinse,
// sparkle, and back to the room.
#include <gtest/gtest.h>

#include <string>

#include "missions/ManagerMissions.h"
#include "app/ScriptRunner.h"
#include "core/MainSceneFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "pet/MainEmocions.h"
#include "rooms/CameraBath.h"
#include "rooms/ChangeRoom.h"
#include "rooms/Dush.h"
#include "rooms/Gubka.h"
#include "rooms/GubkaDragDrop.h"
#include "rooms/MoveBath.h"
#include "tutorial/TutorialNeedToToilet.h"
#include "tutorial/TutorialWumple.h"

namespace wumple::testing {
namespace {

// Plays a whole wash through the pointer and checks what each phase leaves behind. Begin saves a
// pet, starts the scene and enters the bathroom; a tap on the bath then opens the close-up. The
// sponge is rubbed over the pet until isReadyDush, let go, and the shower is rubbed over it until
// isShine, after which the sparkle runs for shineTime and returns to the room. The phases have to
// come in this order, since each uses what the one before it reached. The pointer helpers run one
// frame per event, and Rub leaves the finger down, so its caller must lift it at the point
// returned.
struct WashGame : MainGame {
    // A missing object or one without a screen position is recorded as a failure, yet the test
    // runs on with the point 0, 0 instead of following a null pointer.
    Vec2 At(const std::string& path) {
        GameObject* o = scene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        Vec2 p{};
        if (o) {
            EXPECT_TRUE(app::ScreenPositionOf(*o, p)) << path;
        }
        return p;
    }
    // Looks up the bath pet for the current stage on each call, as the stage differs between
    // tests; null when none is shown.
    GameObject* Shown() {
        MoveBath* bath = ShownStageBath(&age());
        return bath ? bath->gameObject() : nullptr;
    }
    // Unlike At, this records no failure: without a shown pet it returns 0, 0, and the rub then
    // misses and fails on its own end condition.
    Vec2 PetOnScreen() {
        Vec2 p{};
        if (GameObject* m = Shown()) app::ScreenPositionOf(*m, p);
        return p;
    }
    // The stage and the toilet value are saved before Start, so the scene loads them. The frames
    // after it let the scene settle before the room is changed.
    void Begin(int stage, float toilet, bool tutorialFinished = true) {
        SaveStage(stage, 80, tutorialFinished);
        prefs->SetFloat("_toilet", toilet);
        Start();
        Frames(2);
        Get<ChangeRoom>().ChangeRoomObj(1);
        Frames(2);
    }
    void Down(Vec2 p) {
        engine->input().QueuePointer(PointerAction::Down, p);
        Frames(1);
    }
    void Move(Vec2 p) {
        engine->input().QueuePointer(PointerAction::Move, p);
        Frames(1);
    }
    void Up(Vec2 p) {
        engine->input().QueuePointer(PointerAction::Up, p);
        Frames(1);
    }
    // Pressed on `from`, then rubbed to and fro across `over` until `done` or the frames run out.
    template <class Done>
    Vec2 Rub(Vec2 from, Vec2 over, Done done, int frames = 900) {
        Down(from);
        // The way from the object to the pet is split into ten moves, so the drag crosses the
        // space between them instead of jumping.
        for (int k = 1; k <= 10; ++k) Move(from + (over - from) * (k / 10.0f));
        Vec2 p = over;
        // done() is asked before each move, so rubbing stops as soon as the goal is reached; the
        // frame limit keeps a goal that never comes from hanging the test.
        for (int k = 0; k < frames && !done(); ++k) {
            // Over 20 frames the offset runs 0, 4, up to 36 to the right, drops back to 0 and then
            // runs to 36 on the left, always around the pet's centre.
            p = over + Vec2{(k % 20 < 10 ? 1.0f : -1.0f) * 4.0f * float(k % 10), 0};
            Move(p);
        }
        return p;
    }
    std::size_t Bubbles() { return scene().Find("House/Bathroom/PetBubbles")->childCount(); }
};

TEST(Wash, ScrubRinseAndSparkleRaiseTheToiletNeed) {
    // Starting at 10 the bonus lands on the floor of 50; at 35 it is plain 35 + 30. The hatchling
    // washes in the little bath while the tutorial runs: its wash step hears of each phase.
    struct Case {
        int stage;
        float start, after;
        bool tutorial;
    };
    // From 10 the bonus gives 10 + 30 = 40, which is lifted to 50; from 35 it gives 65, already
    // above that floor.
    for (const Case& k : {Case{5, 10, 50, false}, Case{5, 35, 65, false}, Case{2, 10, 50, true}}) {
        const float start = k.start, after = k.after;
        const bool tutorial = k.tutorial;
        SCOPED_TRACE(::testing::Message() << "stage " << k.stage << " from " << start);
        WashGame g;
        g.Begin(k.stage, start, !tutorial);
        // The tutorial's wash step hears of the sponge and the shower only while it shows.
        auto* step = g.Get<TutorialWumple>().tutorialNeedToToilet;
        g.age().tutorialObject->SetActive(tutorial);
        Camera* cam = Camera::Main(g.scene());
        // Remembered before the tap, to prove at the end that the camera came back to exactly this
        // place.
        const Vec3 roomView = cam->gameObject()->transform().position();
        g.Tap(g.At("House/Bathroom/Bath"));
        ASSERT_TRUE(g.age().inBath);
        auto& close = g.Get<CameraBath>();
        // Stages below 5 wash in the little bath, which has a camera position of its own.
        EXPECT_EQ(cam->gameObject()->transform().position(), k.stage < 5 ? close.smallBathPos : close.bathPos);
        EXPECT_TRUE(close.cloudGubka->activeSelf());
        EXPECT_FALSE(g.scene().Find("Canvas/MainMenu")->activeSelf());
        g.Frames(30);
        // The menus stay away for the whole close-up, the room buttons with them.
        EXPECT_FALSE(g.scene().Find("Canvas/MainMenu")->activeSelf());
        EXPECT_FALSE(g.scene().Find("Canvas/RoomButtons")->activeSelf());
        g.pet().toilet = start;  // the needs drain while we play; pin the starting value

        auto& drag = g.Get<GubkaDragDrop>();
        Vec2 p = g.Rub(g.At("House/Bathroom/Bath/Gubka"), g.PetOnScreen(), [&] { return drag.isReadyDush; });
        ASSERT_TRUE(drag.isReadyDush) << drag.distance;
        // Outside the tutorial these flags must stay false, so they are compared with tutorial.
        // The shower's flag is still false in both cases, as that phase has not begun.
        EXPECT_EQ(step->givedGubka, tutorial);
        EXPECT_EQ(step->needGiveDush, tutorial);
        EXPECT_FALSE(step->giveDush);
        // At least two bubbles are needed for the first and last to be compared below, and the
        // count must stay within the cap.
        EXPECT_GT(g.Bubbles(), 1u);
        EXPECT_LE(g.Bubbles(), Gubka::kMaxBubbles);
        {
            // The foam sits on the skin the camera sees, and the lather thickens as it goes.
            GameObject* holder = g.scene().Find("House/Bathroom/PetBubbles");
            const Vec3 eye = cam->gameObject()->transform().position();
            auto* body = g.Shown()->GetComponent<SphereCollider>();
            ASSERT_NE(body, nullptr);
            WorldShape shape;
            ASSERT_TRUE(body->GetWorldShape(shape));
            const Vec3 centre = shape.center;
            const float radius = shape.radius;
            for (std::size_t k = 0; k < holder->childCount(); ++k) {
                const Vec3 at = holder->child(k)->transform().position();
                // The distance from the centre of the pet's sphere equals its radius, so a bubble
                // neither floats off the skin nor sinks into it.
                EXPECT_NEAR((at - centre).Length(), radius, 0.05f) << k;
                // Nearer to the camera than the centre is, which puts the bubble on the side that
                // is seen.
                EXPECT_LT((at - eye).Length(), (centre - eye).Length()) << k;
            }
            const float first = holder->child(0)->transform().localScale.x;
            const float last = holder->child(holder->childCount() - 1)->transform().localScale.x;
            EXPECT_GT(last, first);
        }
        g.Up(p);
        g.Frames(1);
        EXPECT_TRUE(close.cloudDush->activeSelf());
        EXPECT_FALSE(close.cloudGubka->activeSelf());
        EXPECT_FALSE(g.scene().Find("House/Bathroom/Bath/Gubka/Foam")->activeSelf());

        auto& dush = g.Get<Dush>();
        // Scrubbing took time and the need drained, so the start is pinned again; otherwise the
        // sum checked after the rinse would be off.
        g.pet().toilet = start;
        p = g.Rub(g.At("House/Bathroom/ShowerStand/Dush"), g.PetOnScreen(), [&] { return dush.isShine; });
        ASSERT_TRUE(dush.isShine);
        EXPECT_EQ(step->giveDush, tutorial);
        EXPECT_FALSE(step->finishDush);
        EXPECT_TRUE(dush.isWashingDush);
        // The bonus is paid as the sparkle starts, before the shower is let go and before the
        // close-up ends.
        EXPECT_NEAR(g.pet().toilet, after, 0.05f);
        g.Up(p);
        EXPECT_FALSE(dush.isWashingDush);
        g.Seconds(dush.shineTime + 0.5);
        EXPECT_FALSE(g.age().inBath);
        EXPECT_FALSE(dush.isShine);
        EXPECT_EQ(step->finishDush, tutorial);
        EXPECT_EQ(g.Get<ManagerMissions>().Count(MissionGoal::Wash), 1) << "a finished wash counts for the missions";
        // The scrubbing progress is back at 0, so a next wash has to start from the beginning.
        EXPECT_EQ(drag.distance, 0);
        EXPECT_EQ(cam->gameObject()->transform().position(), roomView);
        EXPECT_FALSE(close.cloudWash->activeSelf());
        EXPECT_TRUE(g.scene().Find("Canvas/MainMenu")->activeSelf());
        EXPECT_TRUE(g.scene().Find("Canvas/RoomButtons")->activeSelf());
        // The same value with a wider tolerance, because the need has been draining through the
        // sparkle.
        EXPECT_NEAR(g.pet().toilet, after, 0.5f);
        // Clean again, and it shows.
        auto& mood = g.Get<MainEmocions>();
        ASSERT_NE(mood.CurrentStageMaterial, nullptr);
        EXPECT_EQ(mood.CurrentStageMaterial->mainTexture, mood.CleanTextures[std::size_t(k.stage)]);
    }
}

TEST(Wash, RefusedAtFortyAndTheSpongeStaysPutOutOfTheBath) {
    WashGame g;
    g.Begin(5, 40);
    Camera* cam = Camera::Main(g.scene());
    const Vec3 roomView = cam->gameObject()->transform().position();
    // Frozen before the value is set: any drain would bring it under 40, where the bath lets the
    // pet in.
    g.Freeze();  // exactly 40, with no drain before the tap lands
    g.pet().toilet = 40;
    g.Tap(g.At("House/Bathroom/Bath"));
    EXPECT_FALSE(g.age().inBath);
    EXPECT_EQ(cam->gameObject()->transform().position(), roomView);

    GameObject* sponge = g.scene().Find("House/Bathroom/Bath/Gubka");
    const Vec3 rest = sponge->transform().position();
    const Vec2 from = g.At("House/Bathroom/Bath/Gubka");
    g.Down(from);
    // Drags 200 across and 100 along the other axis, far enough that a sponge free to move would
    // clearly have left its place.
    for (int k = 1; k <= 10; ++k) g.Move(from + Vec2{-20.0f * k, -10.0f * k});
    EXPECT_EQ(sponge->transform().position(), rest);
    EXPECT_EQ(g.Get<GubkaDragDrop>().distance, 0);
}

TEST(Wash, TheHatchlingDueToGrowStaysInTheBathAndKeepsScrubbing) {
    WashGame g;
    g.Begin(2, 10);
    g.Tap(g.At("House/Bathroom/Bath"));
    ASSERT_TRUE(g.age().inBath);
    // The little bath has its own close-up.
    EXPECT_EQ(Camera::Main(g.scene())->gameObject()->transform().position(), g.Get<CameraBath>().smallBathPos);
    EXPECT_NE(g.Get<CameraBath>().smallBathPos, g.Get<CameraBath>().bathPos);
    // Two steps of age make the pet due to grow, yet its age has to stay 2 while it is in the
    // bath.
    g.age().PlusAgeFloat();
    g.age().PlusAgeFloat();
    g.Frames(3);
    EXPECT_EQ(g.age().age, 2);
    EXPECT_TRUE(g.age().inBath);
    auto& drag = g.Get<GubkaDragDrop>();
    // Scrubbing only to 0.5 is enough to show that sponge and pet still work together after the
    // growth was held back.
    const Vec2 p = g.Rub(g.At("House/Bathroom/Bath/Gubka"), g.PetOnScreen(), [&] { return drag.distance > 0.5f; }, 200);
    EXPECT_GT(drag.distance, 0.5f);
    EXPECT_GT(g.Bubbles(), 0u);
    g.Up(p);
}

TEST(Wash, AShowerHeldWhenTheCloseUpEndsGoesBackOnItsHook) {
    WashGame g;
    g.Begin(5, 10);
    g.Tap(g.At("House/Bathroom/Bath"));
    ASSERT_TRUE(g.age().inBath);
    g.Frames(30);
    auto& drag = g.Get<GubkaDragDrop>();
    Vec2 p = g.Rub(g.At("House/Bathroom/Bath/Gubka"), g.PetOnScreen(), [&] { return drag.isReadyDush; });
    ASSERT_TRUE(drag.isReadyDush);
    g.Up(p);
    auto& dush = g.Get<Dush>();
    GameObject& head = *dush.gameObject();
    // Taken before the shower is picked up, as the place it has to return to.
    const Vec3 hook = head.transform().position();
    p = g.Rub(g.At("House/Bathroom/ShowerStand/Dush"), g.PetOnScreen(), [&] { return dush.isShine; });
    ASSERT_TRUE(dush.isShine);
    // Still held, and still moving, while the sparkle ends the close-up.
    for (int k = 0; k < int((dush.shineTime + 0.5) / g.dt); ++k) g.Move(p + Vec2{float(k % 7), 0});
    // Each Move runs one frame, so the loop above lasted shineTime plus half a second and the
    // close-up has ended with the finger still down.
    ASSERT_FALSE(g.age().inBath);
    // The head is already back although nothing has released it: the end of the wash has to drop
    // the drag itself and stop the water.
    EXPECT_NEAR((head.transform().position() - hook).Length(), 0, 1e-4);
    EXPECT_FALSE(dush.isWashingDush);
    ASSERT_NE(dush.dushParticle, nullptr);
    EXPECT_FALSE(dush.dushParticle->gameObject()->activeSelf());
    g.Up(p);
    // Lifting the finger late must not move the head again.
    EXPECT_NEAR((head.transform().position() - hook).Length(), 0, 1e-4);
}

}  // namespace
}  // namespace wumple::testing
