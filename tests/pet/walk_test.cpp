// The walker and its turning, the face-the-camera component, and the vibration test panel.
#include <gtest/gtest.h>

#include <cmath>

#include "core/MainSceneFixture.h"
#include "game/GameFixture.h"
#include "pet/LookAtWumple.h"
#include "pet/MovePlayer.h"
#include "pet/RotatePlayer.h"
#include "pet/VibrateTest.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

using namespace wumple;
using namespace wumple::platform;

namespace {

// Build is called by the tests and not from SetUp, because the camera test uses the same fixture
// with a scene of its own. The targets are two units apart and the speed is one, so a leg takes
// two seconds, followed by one second of rest.
struct Walk : wumple::testing::GameFixture {
    MovePlayer* move = nullptr;
    RotatePlayer* turn = nullptr;
    int rights = 0, lefts = 0;
    void Build() {
        t.Build([&](Scene& s) {
            GameObject* left = s.CreateObject("Left");
            left->transform().localPosition = {-1, 0, 0};
            GameObject* right = s.CreateObject("Right");
            right->transform().localPosition = {1, 0, 0};
            GameObject* walker = s.CreateObject("Walker");
            // The targets lie at z 0. The different z shows that being placed at the left target
            // changes x and leaves z alone.
            walker->transform().localPosition = {0, 0, 0.5f};
            move = walker->AddComponent<MovePlayer>();
            move->Speed = 1;
            move->StopTime = 1;
            move->leftTarget = left;
            move->rightTarget = right;
            turn = walker->AddComponent<RotatePlayer>();
            turn->RotationSpeed = 4;
            // The walker reports the end of a leg and RotatePlayer does the turning; nothing else
            // joins the two. The names cross over: onTurnRight fires at the right end and calls
            // RotateLeft, which leads to a yaw of -90.
            move->onTurnRight = [this] {
                ++rights;
                turn->RotateLeft();
            };
            move->onTurnLeft = [this] {
                ++lefts;
                turn->RotateRight();
            };
        });
    }
    float X() { return move->gameObject()->transform().position().x; }
    float Yaw() { return move->gameObject()->transform().localRotation.EulerAngles().y; }
};

TEST_F(Walk, WalksBetweenItsTargetsRestingAndTurningAtEachEnd) {
    Build();
    t.Frames(1);
    // In the first frame the walker is put at x -1 and also takes its first step of 0.125, so the
    // start itself is not seen.
    EXPECT_NEAR(X(), -1 + 0.125f, 1e-4f) << "starts at the left target";
    EXPECT_FLOAT_EQ(move->gameObject()->transform().position().z, 0.5f);
    Seconds(1.875);  // 2 units at 1 per second
    EXPECT_EQ(rights, 1);
    EXPECT_EQ(lefts, 0);
    EXPECT_TRUE(move->isStop);
    // The direction is switched on arrival, before the rest is over, so isRight already describes
    // the next leg.
    EXPECT_FALSE(move->isRight);
    const float atEnd = X();
    // Just under the one second of StopTime, so the walker must still stand where it arrived. The
    // half second after that runs past the end of the rest.
    Seconds(0.875);
    EXPECT_FLOAT_EQ(X(), atEnd) << "rests StopTime";
    EXPECT_NEAR(Yaw(), -90, 2) << "turned round while resting";
    Seconds(0.5);
    EXPECT_LT(X(), atEnd) << "walks back";
    EXPECT_FALSE(move->isStop);
    // The left end is reached about three seconds after the arrival at the right one: one of rest
    // and two of walking. This check comes at 4.375 s, when the walker is on its way right again
    // but has not arrived, so rights is still 1.
    Seconds(3);
    EXPECT_EQ(lefts, 1);
    EXPECT_EQ(rights, 1);
    EXPECT_NEAR(Yaw(), 90, 20);
}

TEST_F(Walk, AStoppedWalkerGoesOnWhenToldTo) {
    Build();
    t.Frames(1);
    // Setting the flag by hand differs from arriving at a target: a whole second, as long as
    // StopTime, does not release the walker. ContinueWalk does.
    move->isStop = true;
    const float x = X();
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), x);
    move->ContinueWalk();
    t.Frames(1);
    EXPECT_GT(X(), x);
}

TEST_F(Walk, LookAtWumpleFacesTheMainCamera) {
    GameObject* obj = nullptr;
    t.Build([&](Scene& s) {
        GameObject* cam = s.CreateObject("Cam");
        // The component is given no camera, so it has to find this one by itself.
        cam->SetTag("MainCamera");
        cam->transform().localPosition = {3, 1, 2};
        cam->AddComponent<Camera>();
        obj = s.CreateObject("Face");
        obj->transform().localPosition = {0, 1, 0};
        obj->AddComponent<LookAtWumple>();
    });
    t.Frames(1);
    const Vec3 f = obj->transform().forward();
    // The way from the face at (0, 1, 0) to the camera at (3, 1, 2) is (3, 0, 2), with length the
    // square root of 13. The expected direction is therefore about (0.832, 0, 0.555).
    const Vec3 want = Vec3{3, 0, 2} * (1.0f / std::sqrt(13.0f));
    EXPECT_NEAR(f.x, want.x, 1e-4f);
    EXPECT_NEAR(f.y, 0, 1e-4f);
    EXPECT_NEAR(f.z, want.z, 1e-4f);
}

TEST(VibrateTestPanel, OnlyDeveloperModeReachesItAndEachButtonVibrates) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        wumple::testing::MainGame g;
        // The mode is set before Start, and each pass builds a new game. The opener exists in both
        // modes and is merely inactive in the normal one, so Find must succeed either way.
        g.devMode = dev;
        g.Start();
        g.Frames(2);
        GameObject* opener = g.scene().Find("Canvas/VibrateTestOpen");
        GameObject* panel = g.scene().Find("Canvas/VibrateTestPanel");
        ASSERT_NE(opener, nullptr);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(opener->activeSelf(), dev);
        EXPECT_FALSE(panel->activeSelf());
        if (!dev) continue;
        ASSERT_TRUE(opener->GetComponent<Button>()->Click());
        EXPECT_TRUE(panel->activeSelf());
        for (const char* b : {"Default", "Ms100", "Ms500", "Ms2000", "Cancel"})
            ASSERT_TRUE(panel->Find(b)->GetComponent<Button>()->Click()) << b;
        using K = VibrationCall::Kind;
        // Listed in the order of the clicks above. The whole list is compared, so an additional
        // vibration, for example from opening the panel, would fail as well.
        const std::vector<VibrationCall> want{{K::Vibrate, VibrateTest::kDefaultMilliseconds, {}, -1},
                                              {K::Vibrate, 100, {}, -1},
                                              {K::Vibrate, 500, {}, -1},
                                              {K::Vibrate, 2000, {}, -1},
                                              {K::Cancel, 0, {}, -1}};
        EXPECT_EQ(g.vibration.TakeCalls(), want);
        ASSERT_TRUE(panel->Find("Close")->GetComponent<Button>()->Click());
        EXPECT_FALSE(panel->activeSelf());
    }
}

}  // namespace
