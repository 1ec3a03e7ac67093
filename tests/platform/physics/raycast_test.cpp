/*
 * Casts rays and overlap spheres at small scenes and checks which collider is reported, at what
 * distance and with which normal. The first test runs a table of single shapes, each in a new
 * engine; the others build one scene and put several questions to its PhysicsWorld. No test asks
 * for a frame between building or changing a scene and querying it, so a query has to see the
 * current poses, tags and active flags by itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestKit.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/TestEngine.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// For rows that expect a miss, distance and normal are fillers: the loop stops at the hit result
// and does not compare them.
struct RayCase {
    const char* name;
    ShapeSpec shape;
    Ray ray;
    float maxDistance;
    bool hits;
    float distance;
    Vec3 normal;
};

TEST(Raycast, EachShapeReportsItsNearestSurface) {
    const float s = std::sqrt(0.5f);
    const Vec3 fwd{0, 0, 1};
    ShapeSpec tallSphere = Sphere(0.5f, {0, 0, 5});
    // A sphere stays a sphere under uneven scale and takes the largest factor: radius 0.5 * 3 =
    // 1.5, so the ray meets it at 5 - 1.5 = 3.5.
    tallSphere.scale = {1, 3, 1};
    ShapeSpec fatCapsule = Capsule(0.5f, 2, 1, {0, 0, 5});
    // Doubling the width gives radius 1 while the height stays 2, which leaves no straight part:
    // the shape is a ball of radius 1, hit at 5 - 1 = 4.
    fatCapsule.scale = {2, 1, 1};
    // Two rows need working out. The ray at x = 0.2 meets the turned box 0.2 behind its front
    // edge, which lies at 5 - 0.5 / s, giving 4.493. The ray at y = 0.8 passes 0.3 above the
    // centre of the capsule's upper cap at y = 0.5, so it hits sqrt(0.25 - 0.09) = 0.4 in front of
    // it, at 4.6, with the normal (0, 0.3, -0.4) / 0.5. A ray that starts inside a shape does not
    // hit it.
    const RayCase cases[] = {
        {"sphere", Sphere(0.5f, {0, 0, 5}), {{}, fwd}, 100, true, 4.5f, {0, 0, -1}},
        {"sphere scaled by its largest axis", tallSphere, {{}, fwd}, 100, true, 3.5f, {0, 0, -1}},
        {"sphere beyond max distance", Sphere(0.5f, {0, 0, 5}), {{}, fwd}, 4.4f, false, 0, {}},
        {"sphere from inside", Sphere(0.5f, {0, 0, 5}), {{0, 0, 5}, fwd}, 100, false, 0, {}},
        {"sphere behind", Sphere(0.5f, {0, 0, -5}), {{}, fwd}, 100, false, 0, {}},
        {"box front face", Box({2, 1, 1}, {0, 0, 5}), {{}, fwd}, 100, true, 4.5f, {0, 0, -1}},
        {"box top face", Box({2, 1, 1}, {0, 0, 5}), {{0.9f, 5, 5}, {0, -1, 0}}, 100, true, 4.5f, {0, 1, 0}},
        {"box passed beside", Box({2, 1, 1}, {0, 0, 5}), {{1.1f, 0, 0}, fwd}, 100, false, 0, {}},
        {"box turned 45 degrees", Box({1, 1, 1}, {0, 0, 5}, {0, 45, 0}), {{0.2f, 0, 0}, fwd}, 100, true,
         5.2f - 0.5f / s, {s, 0, -s}},
        {"capsule side", Capsule(0.5f, 2, 1, {0, 0, 5}), {{}, fwd}, 100, true, 4.5f, {0, 0, -1}},
        {"capsule top", Capsule(0.5f, 2, 1, {0, 0, 5}), {{0, 5, 5}, {0, -1, 0}}, 100, true, 4, {0, 1, 0}},
        {"capsule rounded end", Capsule(0.5f, 2, 1, {0, 0, 5}), {{0, 0.8f, 0}, fwd}, 100, true, 4.6f,
         {0, 0.6f, -0.8f}},
        {"capsule along X", Capsule(0.5f, 2, 0, {0, 0, 5}), {{5, 0, 5}, {-1, 0, 0}}, 100, true, 4, {1, 0, 0}},
        {"capsule just above its end", Capsule(0.5f, 2, 1, {0, 0, 5}), {{0, 1.05f, 0}, fwd}, 100, false, 0, {}},
        {"capsule widened into a ball", fatCapsule, {{}, fwd}, 100, true, 4, {0, 0, -1}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        Collider* col = nullptr;
        t.Build([&](Scene& sc) { col = AddShape(sc.CreateObject("target"), c.shape); });
        RaycastHit hit;
        ASSERT_EQ(t.scene().physics().Raycast(c.ray, c.maxDistance, hit), c.hits);
        if (!c.hits) continue;
        EXPECT_EQ(hit.collider, col);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        ExpectNear(hit.normal, c.normal);
        // The hit point must lie on the ray itself, at the expected distance from its origin.
        ExpectNear(hit.point, c.ray.GetPoint(c.distance));
    }
}

TEST(Raycast, ChildColliderFollowsParentPoseScaleAndCenter) {
    TestEngine t;
    t.Build([](Scene& s) {
        GameObject* parent = s.CreateObject("parent");
        parent->transform().localPosition = {0, 0, 5};
        parent->transform().localRotation = Quat::Euler(0, 90, 0);
        parent->transform().localScale = {2, 2, 2};
        auto* box = s.CreateObject("child", parent)->AddComponent<BoxCollider>();
        box->center = {1, 0, 0};  // turned by the parent to local -Z, doubled: world z = 3
    });
    RaycastHit hit;
    ASSERT_TRUE(t.scene().physics().Raycast({{}, {0, 0, 1}}, 100, hit));
    // The box's centre at z = 3 less its half size of 1 puts the near face at z = 2.
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);  // half size 1 after scaling
}

TEST(Raycast, NearestOfSeveralAndAllInOrder) {
    TestEngine t;
    Collider *near = nullptr, *far = nullptr;
    t.Build([&](Scene& s) {
        // The far sphere is created first, so a query that just returned colliders in the order of
        // creation would give the wrong answer.
        far = AddShape(s.CreateObject("far"), Sphere(0.5f, {0, 0, 10}));
        near = AddShape(s.CreateObject("near"), Box({1, 1, 1}, {0, 0, 5}));
    });
    PhysicsWorld& w = t.scene().physics();
    RaycastHit hit;
    ASSERT_TRUE(w.Raycast({{}, {0, 0, 1}}, 100, hit));
    EXPECT_EQ(hit.collider, near);

    std::vector<RaycastHit> hits;
    // The return value is the number of hits, and the vector is filled from nearest to farthest.
    ASSERT_EQ(w.RaycastAll({{}, {0, 0, 1}}, 100, hits), 2);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);

    std::vector<Collider*> touching;
    // From z = 8 the far sphere's surface is 1.5 away, at 9.5, and the near box's back face is 2.5
    // away, at 5.5. Radius 2.1 therefore reaches only the first, and 3.1 reaches both.
    EXPECT_EQ(w.OverlapSphere({0, 0, 8}, 2.1f, touching), 1);
    EXPECT_EQ(touching.front(), far);
    EXPECT_EQ(w.OverlapSphere({0, 0, 8}, 3.1f, touching), 2);
}

TEST(Raycast, TagTriggerAndActiveFilters) {
    TestEngine t;
    Collider *zone = nullptr, *pet = nullptr;
    t.Build([&](Scene& s) {
        GameObject* z = s.CreateObject("zone");
        zone = AddShape(z, Sphere(0.5f, {0, 0, 3}));
        zone->isTrigger = true;
        GameObject* p = s.CreateObject("pet");
        p->SetTag("Pet");
        pet = AddShape(p, Box({1, 1, 1}, {0, 0, 6}));
    });
    PhysicsWorld& w = t.scene().physics();
    const Ray ray{{}, {0, 0, 1}};
    RaycastHit hit;
    // Triggers count as hits unless the caller opts out, so the zone in front hides the pet behind
    // it.
    ASSERT_TRUE(w.Raycast(ray, 100, hit));
    EXPECT_EQ(hit.collider, zone);
    // The empty tag means no tag filter; false leaves triggers out, and the ray goes on to the
    // pet.
    ASSERT_TRUE(w.Raycast(ray, 100, hit, {}, false));
    EXPECT_EQ(hit.collider, pet);
    // A collider with another tag does not block the ray: it passes through the zone to the first
    // one that matches. With a tag nobody carries, the result is a miss.
    ASSERT_TRUE(w.Raycast(ray, 100, hit, "Pet"));
    EXPECT_EQ(hit.collider, pet);
    EXPECT_FALSE(w.Raycast(ray, 100, hit, "Food"));

    pet->gameObject()->SetActive(false);
    EXPECT_FALSE(w.Raycast(ray, 100, hit, "Pet"));
    // The object is made active again first, so that the miss below can come only from the
    // disabled collider.
    pet->gameObject()->SetActive(true);
    pet->SetEnabled(false);
    EXPECT_FALSE(w.Raycast(ray, 100, hit, "Pet"));
}

TEST(Raycast, ScreenCentreThroughCameraHitsWhatItLooksAt) {
    TestEngine t;
    Camera* cam = nullptr;
    Collider *ahead = nullptr, *aside = nullptr;
    t.Build([&](Scene& s) {
        GameObject* c = s.CreateObject("camera");
        c->transform().localPosition = {0, 1, -4};
        cam = c->AddComponent<Camera>();
        ahead = AddShape(s.CreateObject("ahead"), Sphere(0.5f, {0, 1, 3}));
        aside = AddShape(s.CreateObject("aside"), Box({1, 1, 1}, {6, 1, -4}));
    });
    PhysicsWorld& w = t.scene().physics();
    RaycastHit hit;
    // (400, 300) is the middle of an 800 by 600 screen, so the ray runs straight along the
    // camera's view.
    ASSERT_TRUE(w.Raycast(cam->ScreenPointToRay({400, 300}, 800, 600), 100, hit));
    EXPECT_EQ(hit.collider, ahead);
    // The sphere's front is at z = 2.5, which is 6.5 from the camera at z = -4; starting 0.1
    // further on leaves 6.4.
    EXPECT_NEAR(hit.distance, 6.4f, 1e-3f);  // from the near plane, 0.1 in front of the camera

    // The target has the camera's own height and depth, so this is a quarter turn to the side and
    // the first sphere drops out of view.
    cam->gameObject()->transform().LookAt({6, 1, -4});
    ASSERT_TRUE(w.Raycast(cam->ScreenPointToRay({400, 300}, 800, 600), 100, hit));
    EXPECT_EQ(hit.collider, aside);
    // A point near the top edge passes over it.
    EXPECT_FALSE(w.Raycast(cam->ScreenPointToRay({400, 10}, 800, 600), 100, hit));
}

}  // namespace
