/*
 * Builds small physics scenes, runs them frame by frame and compares the trigger and collision
 * callbacks that arrive with the expected ones. EventLog components that were given a journal
 * append lines such as "zone:TriggerEnter:ball" (receiver, event, other) to one shared vector, so
 * a single comparison covers who was told, what, and in which order. ZoneScene is the common setup
 * of the trigger tests and moves a cart by one frame per call. The landing and crate tests read
 * the recorded Collision values as well, for contacts and velocities. The last test runs a table
 * of shape pairs and asks only whether an event came at all.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/scene/TestEngine.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

using Journal = std::vector<std::string>;

// The component keeps a pointer to j and not a copy, so logs given the same journal share one
// list, filled in the order the callbacks run.
EventLog* Log(GameObject* o, Journal& j) {
    auto* l = o->AddComponent<EventLog>();
    l->journal = &j;
    l->id = o->name();
    return l;
}

// A unit trigger cube at the origin and a kinematic cart at x = -3 carrying a ball on a child.
struct ZoneScene {
    TestEngine t;
    Journal j;
    GameObject *zone = nullptr, *cart = nullptr, *ball = nullptr;
    Rigidbody* body = nullptr;
    Collider* ballCollider = nullptr;

    ZoneScene() {
        t.Build([this](Scene& s) {
            zone = s.CreateObject("zone");
            // The cube spans -0.5 to 0.5 on each axis. As a trigger it reports overlaps without
            // pushing the ball away.
            AddShape(zone, Box({1, 1, 1}))->isTrigger = true;
            Log(zone, j);
            cart = s.CreateObject("cart");
            cart->transform().localPosition = {-3, 0, 0};
            // The body sits on the cart while the collider sits on its child. That split is what
            // lets the tests check that the cart, which has no collider of its own, is told about
            // the ball's contacts.
            body = cart->AddComponent<Rigidbody>();
            body->isKinematic = true;
            Log(cart, j);
            ball = s.CreateObject("ball", cart);
            ballCollider = AddShape(ball, Sphere(0.25f), false);
            Log(ball, j);
        });
    }
    // MovePosition only names the target; the one frame that follows carries the move out and
    // delivers its events, so the journal is up to date on return.
    void MoveTo(float x) {
        body->MovePosition({x, 0, 0});
        t.Frames(1);
    }
};

TEST(PhysicsEvents, TriggerEnterAndExitOnceEachWhilePassingThrough) {
    ZoneScene z;
    // The cart goes from x = -3 to x = 3 in 61 calls of 0.1 each, so it spends many frames inside
    // the zone and ends well clear of it.
    for (int i = 0; i <= 60; ++i) {
        z.MoveTo(-3 + 0.1f * static_cast<float>(i));
        // Touching from x = -0.75 to 0.75.
        float x = z.cart->transform().position().x;
        // Contact begins where the cube's half size 0.5 and the ball's radius 0.25 add up to 0.75.
        // Testing only within 0.7 keeps rounding at the edge out of it. Inside, the journal must
        // stay at the three Enter lines: a repeat on a later frame would make it longer.
        if (x > -0.7f && x < 0.7f) {
            EXPECT_EQ(z.j.size(), 3u) << x;
        }
    }
    // Each side hears of the other collider; the body's object hears what its child's collider does.
    EXPECT_EQ(z.j, (Journal{"zone:TriggerEnter:ball", "ball:TriggerEnter:zone", "cart:TriggerEnter:zone",
                            "zone:TriggerExit:ball", "ball:TriggerExit:zone", "cart:TriggerExit:zone"}));
}

TEST(PhysicsEvents, DisabledColliderLeavesWithoutExitAndReentersOnReturn) {
    ZoneScene z;
    z.MoveTo(0);
    ASSERT_EQ(z.j.size(), 3u);
    // Disabling the collider ends the overlap silently. The three frames afterwards give a late
    // Exit line the chance to show up and fail the comparison.
    z.ballCollider->SetEnabled(false);
    z.t.Frames(3);
    // The ball has not moved, but coming back counts as a new entry, which gives the second group
    // of three Enter lines.
    z.ballCollider->SetEnabled(true);
    z.t.Frames(1);
    // Deactivating the whole object is the second way to leave, and it must be as silent as
    // disabling the collider: the expected journal has no Exit line.
    z.ball->SetActive(false);
    z.t.Frames(1);
    EXPECT_EQ(z.j, (Journal{"zone:TriggerEnter:ball", "ball:TriggerEnter:zone", "cart:TriggerEnter:zone",
                            "zone:TriggerEnter:ball", "ball:TriggerEnter:zone", "cart:TriggerEnter:zone"}));
}

TEST(PhysicsEvents, HandlerThatRemovesTheOtherObjectMidDispatchIsSafe) {
    enum class Action { Destroy, Deactivate };
    for (Action action : {Action::Destroy, Action::Deactivate}) {
        SCOPED_TRACE(action == Action::Destroy ? "destroy" : "deactivate");
        ZoneScene z;
        // The zone is told first about the ball, so this handler runs while the ball and the cart
        // are still waiting for their own calls. It ignores "other", whose events have to come
        // through untouched.
        z.zone->GetComponent<EventLog>()->onTriggerEnter = [action](EventLog& self, Collider& other) {
            if (other.gameObject()->name() != "ball") return;
            // Destroy takes the parent, so the cart, its body and the ball all go at once.
            // Deactivating touches the ball alone.
            if (action == Action::Destroy)
                self.scene().Destroy(other.gameObject()->parent());
            else
                other.gameObject()->SetActive(false);
        };
        // A second body entering in the same frame is still served afterwards.
        GameObject* other = z.t.scene().CreateObject("other");
        other->transform().localPosition = {0, 3, 0};
        auto* otherBody = other->AddComponent<Rigidbody>();
        // This body is not kinematic, so gravity would pull it away from the place it is moved to.
        otherBody->useGravity = false;
        AddShape(other, Sphere(0.25f), false);
        Log(other, z.j);

        // The centres are sqrt(0.4² + 0.4²) = 0.57 apart, more than the two radii of 0.25
        // together, so the balls never touch each other. The move is only requested here; the
        // frame inside MoveTo below carries out both, which makes both bodies enter in the same
        // step.
        otherBody->MovePosition({0, 0.4f, 0.4f});  // inside the zone, clear of the ball
        z.MoveTo(0);
        // Extra frames let a delayed Exit or a call to a removed object come to light.
        z.t.Frames(5);
        if (action == Action::Destroy) {
            // Destroying waits for the frame's end: the ball still hears of its own entry.
            EXPECT_EQ(z.j, (Journal{"zone:TriggerEnter:ball", "ball:TriggerEnter:zone", "cart:TriggerEnter:zone",
                                    "zone:TriggerEnter:other", "other:TriggerEnter:zone"}));
            EXPECT_EQ(z.t.scene().Find("cart"), nullptr);
        } else {
            // Deactivated before its turn: the ball hears nothing, and nothing leaves later either.
            EXPECT_EQ(z.j, (Journal{"zone:TriggerEnter:ball", "zone:TriggerEnter:other", "other:TriggerEnter:zone"}));
            EXPECT_FALSE(z.ball->activeInHierarchy());
        }
    }
}

TEST(PhysicsEvents, LandingGivesEnterThenStayWithContactsThenExit) {
    TestEngine t;
    Journal j;
    EventLog *floor = nullptr, *ball = nullptr;
    Collider* ballCollider = nullptr;
    Rigidbody* body = nullptr;
    t.Build([&](Scene& s) {
        GameObject* f = s.CreateObject("floor");
        // The floor's top face lies at y = 0, from centre -0.5 plus half height 0.5. The ball's
        // lowest point starts at 1 - 0.5 = 0.5, so it has room to gather speed before it lands.
        AddShape(f, Box({10, 1, 10}, {0, -0.5f, 0}));
        floor = Log(f, j);
        GameObject* b = s.CreateObject("ball");
        ballCollider = AddShape(b, Sphere(0.5f, {0, 1, 0}));
        body = b->AddComponent<Rigidbody>();
        ball = Log(b, j);
    });
    int frames = 0;
    // The limit of 120 frames turns a ball that never lands into a failed assertion instead of an
    // endless loop.
    while (ball->enters.empty() && frames < 120) {
        t.Frames(1);
        ++frames;
    }
    ASSERT_EQ(ball->enters.size(), 1u);
    // The frame of the landing gives Enter alone; Stay starts with the next one.
    EXPECT_TRUE(ball->stays.empty());
    // This refers into the enters vector, where a further entry could move the elements, so it is
    // read before any more frames run.
    const Collision& hit = ball->enters[0];
    EXPECT_EQ(hit.collider, floor->gameObject()->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.gameObject, floor->gameObject());
    ASSERT_FALSE(hit.contacts.empty());
    // Normals point from the other object towards the receiver: up for the ball here, down for the
    // floor below. The relative velocity changes sign between the two sides in the same way.
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4f);
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.02f);
    EXPECT_NEAR(hit.contacts[0].point.x, 0, 1e-3f);
    EXPECT_LT(hit.relativeVelocity.y, -2.0f);  // the speed it came down with
    ASSERT_EQ(floor->enters.size(), 1u);
    EXPECT_EQ(floor->enters[0].collider, ballCollider);
    EXPECT_NEAR(floor->enters[0].contacts.at(0).normal.y, -1, 1e-4f);
    EXPECT_GT(floor->enters[0].relativeVelocity.y, 2.0f);

    t.Frames(30);
    // Each side gets one Stay per frame for as long as the contact lasts, here 30 frames and 30
    // calls.
    EXPECT_EQ(ball->stays.size(), 30u);
    EXPECT_EQ(floor->stays.size(), 30u);
    for (const Collision& c : ball->stays) {
        ASSERT_EQ(c.contacts.size(), 1u);
        EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-4f);
    }

    // A kinematic body goes where it is told, so the ball can be lifted off the floor without
    // forces. The frame in which they part gives Exit and no further Stay, so the count remains
    // 30.
    body->isKinematic = true;
    body->MovePosition({0, 3, 0});
    t.Frames(3);
    // The 30 Stay calls do not appear here: the journal holds the Enter and Exit lines only.
    EXPECT_EQ(j, (Journal{"floor:CollisionEnter:ball", "ball:CollisionEnter:floor", "floor:CollisionExit:ball",
                          "ball:CollisionExit:floor"}));
    EXPECT_EQ(ball->stays.size(), 30u);
}

TEST(PhysicsEvents, BoxOnBoxContactsLieOnTheTouchingFace) {
    TestEngine t;
    EventLog* crate = nullptr;
    t.Build([&](Scene& s) {
        AddShape(s.CreateObject("floor"), Box({10, 1, 10}, {0, -0.5f, 0}, {0, 0, 0}));
        GameObject* c = s.CreateObject("crate");
        // The bottom starts at 0.5 - 0.25 = 0.25 above the floor. The turn of 30 degrees makes
        // sure the contacts follow the crate's own corners and not its axis-aligned bounds.
        AddShape(c, Box({1, 0.5f, 1}, {3, 0.5f, 0}, {0, 30, 0}));
        c->AddComponent<Rigidbody>();
        crate = c->AddComponent<EventLog>();
    });
    t.Frames(60);
    ASSERT_FALSE(crate->stays.empty());
    // The last Stay after 60 frames shows the crate at rest rather than during its landing.
    const Collision& c = crate->stays.back();
    ASSERT_EQ(c.contacts.size(), 4u);  // the crate's four bottom corners
    for (const ContactPoint& p : c.contacts) {
        EXPECT_NEAR(p.point.y, 0, 0.01f);
        // Reusing the point's own y makes this a purely horizontal distance. A corner of the 1 by
        // 1 base is sqrt(0.5² + 0.5²) = sqrt(0.5) from the middle, whichever way the crate is
        // turned.
        EXPECT_NEAR(Distance(p.point, {3, p.point.y, 0}), std::sqrt(0.5f), 0.01f);
        EXPECT_NEAR(p.normal.y, 1, 1e-4f);
    }
}

struct OverlapCase {
    const char* name;
    ShapeSpec fixed, probe;
    bool touching;
};

TEST(PhysicsEvents, ShapePairsOverlapExactlyNotJustByBounds) {
    // Many pairs sit just either side of contact. A sphere of radius 0.5 at (0.85, 0.85) is 0.35 *
    // sqrt(2) = 0.495 from the box corner at (0.5, 0.5) and touches; at (0.9, 0.9) it is 0.566
    // away and does not, although the bounds still overlap. A box turned by 45 degrees reaches
    // sqrt(0.5) = 0.707 sideways, so at x = 1.15 its corner comes to 0.443, inside the other box's
    // 0.5.
    const OverlapCase cases[] = {
        {"spheres apart", Sphere(0.5f), Sphere(0.5f, {1.05f, 0, 0}), false},
        {"spheres touching", Sphere(0.5f), Sphere(0.5f, {0.95f, 0, 0}), true},
        {"sphere by a box face", Box({1, 1, 1}), Sphere(0.5f, {0.95f, 0, 0}), true},
        {"sphere near a box corner", Box({1, 1, 1}), Sphere(0.5f, {0.85f, 0.85f, 0}), true},
        {"sphere off a box corner", Box({1, 1, 1}), Sphere(0.5f, {0.9f, 0.9f, 0}), false},
        {"sphere off a turned box's face", Box({1, 1, 1}, {}, {0, 0, 45}), Sphere(0.25f, {0.6f, 0.6f, 0}), false},
        {"sphere at a turned box's corner", Box({1, 1, 1}, {}, {0, 0, 45}), Sphere(0.25f, {0.9f, 0, 0}), true},
        {"sphere above a capsule", Capsule(0.5f, 2, 1), Sphere(0.5f, {0, 1.45f, 0}), true},
        {"sphere clear of a capsule", Capsule(0.5f, 2, 1), Sphere(0.5f, {0, 1.55f, 0}), false},
        {"sphere beside a capsule", Sphere(0.5f, {0.95f, 0.4f, 0}), Capsule(0.5f, 2, 1), true},
        {"boxes face to face", Box({1, 1, 1}), Box({1, 1, 1}, {0.95f, 0, 0}), true},
        {"turned box's corner in", Box({1, 1, 1}), Box({1, 1, 1}, {1.15f, 0, 0}, {0, 0, 45}), true},
        {"turned box past a corner", Box({1, 1, 1}), Box({1, 1, 1}, {1.15f, 1.15f, 0}, {0, 0, 45}), false},
        // Only an edge-across-edge axis separates these two.
        {"tilted box edge into a box edge", Box({1, 1, 1}), Box({1, 1, 1}, {0.6f, 1.2f, 0}, {45, 0, 45}), true},
        {"tilted box edge past a box edge", Box({1, 1, 1}), Box({1, 1, 1}, {0.6f, 1.3f, 0}, {45, 0, 45}), false},
        {"crossed capsules touching", Capsule(0.5f, 3, 1), Capsule(0.5f, 3, 0, {0, 0, 0.95f}), true},
        {"crossed capsules apart", Capsule(0.5f, 3, 1), Capsule(0.5f, 3, 0, {0, 0, 1.05f}), false},
        {"capsule lying on a box", Box({1, 1, 1}), Capsule(0.25f, 2, 0, {0, 0.7f, 0}), true},
        {"capsule above a box", Box({1, 1, 1}), Capsule(0.25f, 2, 0, {0, 0.8f, 0}), false},
        {"box under a slanted capsule's side", Capsule(0.25f, 2, 0, {0.65f, 0.65f, 0}, {0, 0, -45}),
         Box({1, 1, 1}), true},
        {"box clear of a slanted capsule", Capsule(0.25f, 2, 0, {0.7f, 0.7f, 0}, {0, 0, -45}), Box({1, 1, 1}),
         false},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        Journal j;
        t.Build([&](Scene& s) {
            GameObject* f = s.CreateObject("fixed");
            AddShape(f, c.fixed)->isTrigger = true;
            Log(f, j);
            GameObject* p = s.CreateObject("probe");
            AddShape(p, c.probe);
            // Being kinematic, the probe is still in its starting place when the single frame is
            // run.
            p->AddComponent<Rigidbody>()->isKinematic = true;
        });
        t.Frames(1);
        // The pair starts in its final position, so the first frame must already report an
        // overlap, and one journal line is proof enough.
        EXPECT_EQ(!j.empty(), c.touching);
    }
}

}  // namespace
