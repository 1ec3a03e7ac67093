// Pointer routing into 3D through the camera's raycaster, and survivors of a scene change.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/PhysicsRaycaster.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

// The middle of the 1280x720 screen, where the camera's line of sight meets the ball.
const Vec2 kCentre{640, 360};

// A camera 5 m in front of a ball at the origin, looking at it.
struct World {
    Camera* camera = nullptr;
    PhysicsRaycaster* raycaster = nullptr;
    GameObject* ball = nullptr;
};

// The ball has a collider and no renderer, so only a physics ray can find it. Its probe keeps the
// address of j, so j must outlive the scene; the tests declare it before the UiTest for that
// reason.
World BuildWorld(Scene& s, Journal& j) {
    World w;
    GameObject* cam = s.CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->transform().localPosition = {0, 0, -5};
    w.camera = cam->AddComponent<Camera>();
    w.raycaster = cam->AddComponent<PhysicsRaycaster>();
    w.ball = s.CreateObject("Ball");
    w.ball->AddComponent<SphereCollider>()->radius = 0.5f;
    AddProbe(w.ball, j, "ball");
    return w;
}

TEST(Routing3D, PointerReachesCollidersOnlyWhenNoUiIsHitAndTheRaycasterIsOn) {
    Journal j;
    UiTest t;
    World w;
    GameObject* canvas = nullptr;
    t.Build([&](Scene& s) {
        w = BuildWorld(s, j);
        canvas = AddCanvas(s);
    });
    t.Tap(kCentre);
    EXPECT_EQ(j, (Journal{"ball:Enter", "ball:Down", "ball:Up", "ball:Click"}));

    j.clear();
    t.Tap({20, 20});  // beside the ball
    // Only Click is ruled out, since moving off the ball may rightly journal an Exit.
    EXPECT_TRUE(std::find(j.begin(), j.end(), "ball:Click") == j.end());

    j.clear();
    w.raycaster->SetEnabled(false);
    t.Tap(kCentre);
    EXPECT_TRUE(std::find(j.begin(), j.end(), "ball:Click") == j.end());

    // A UI image over the ball takes the pointer even with the raycaster on.
    w.raycaster->SetEnabled(true);
    // The panel spans x 540..740, y 260..460 and so covers the centre. It has no handler, yet the
    // press does not fall through to the ball.
    AddImage(t.scene(), canvas, "Panel", {540, 260, 200, 200});
    j.clear();
    t.Tap(kCentre);
    EXPECT_TRUE(std::find(j.begin(), j.end(), "ball:Click") == j.end());
    EXPECT_TRUE(t.events().IsPointerOverGameObject());
}

TEST(Routing3D, ObjectsKeptAcrossASceneChangeStillTakeThePointer) {
    Journal j;
    UiTest t;
    // The new scene builds nothing of its own, so whatever answers a tap after the load was
    // carried over.
    t.engine.scenes().Register("Next", [](Scene&) {});
    t.Build([&](Scene& s) {
        World w = BuildWorld(s, j);
        w.camera->gameObject()->DontDestroyOnLoad();
        w.ball->DontDestroyOnLoad();
        GameObject* canvas = AddCanvas(s, "KeptCanvas");
        canvas->DontDestroyOnLoad();
        // The button is not marked itself; it is kept as a child of the kept canvas.
        AddProbe(AddImage(s, canvas, "KeptButton", {0, 0, 100, 100}), j, "button");
    });
    auto load = t.engine.scenes().LoadAsync("Next");
    while (!load->isDone) t.Frames(1);
    // Must stop the test here: in the old scene the taps below would succeed and prove nothing.
    ASSERT_EQ(t.scene().name(), "Next");

    t.Tap(kCentre);
    t.Tap({50, 50});
    EXPECT_NE(std::find(j.begin(), j.end(), "ball:Click"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "button:Click"), j.end());
}

}  // namespace
