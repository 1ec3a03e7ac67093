/*
 * Drops, throws, stacks and pushes rigid bodies in small scenes and checks where they end up. Each
 * test builds its scene in a fresh TestEngine, keeps raw pointers to the bodies it made there,
 * advances time with Frames and then reads position and velocity. Durations are counted in frames
 * of 1/60 s, so 60 frames are one second, and a change to the step length or to friction shifts
 * the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsTestKit.h"
#include "platform/scene/TestEngine.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

// A floor whose top is at y = 0.
GameObject* Floor(Scene& s, float thickness = 1.0f) {
    GameObject* f = s.CreateObject("floor");
    // The box is centred on its object, so it is lowered by half its thickness: 0.02 thick puts
    // the centre at -0.01 and the top at 0. The floor has no Rigidbody, so it stays put.
    AddShape(f, Box({20, thickness, 20}, {0, -thickness * 0.5f, 0}));
    return f;
}

struct DropCase {
    const char* name;
    ShapeSpec shape;  // position is the collider's offset from the body (child object when offset)
    float floorThickness;
    // Measured at the body, not at its collider: a ball of radius 0.25 held 0.5 above the body
    // rests with its own centre at 0.25, which leaves the body at -0.25.
    float restY;      // where the body's object comes to rest
};

TEST(Rigidbody, DroppedFromTwoMetresLandsAndStaysOnTheFloor) {
    // A square of side 0.5 standing on a corner has its centre half a diagonal up: 0.25 * 1.414,
    // about 0.354.
    const float s = std::sqrt(2.0f);
    ShapeSpec offsetBall = Sphere(0.25f, {0, 0.5f, 0});
    const DropCase cases[] = {
        {"sphere", Sphere(0.5f), 1, 0.5f},
        {"small sphere on a thin floor", Sphere(0.05f), 0.02f, 0.05f},
        {"box", Box({0.5f, 0.5f, 0.5f}), 1, 0.25f},
        {"box turned about Y", Box({0.5f, 0.5f, 0.5f}, {}, {0, 45, 0}), 1, 0.25f},
        {"box on its edge", Box({0.5f, 0.5f, 0.5f}, {}, {0, 0, 45}), 1, 0.25f * s},
        {"upright capsule", Capsule(0.25f, 1, 1), 1, 0.5f},
        {"lying capsule", Capsule(0.25f, 1, 0), 1, 0.25f},
        {"collider on a child of the body", offsetBall, 1, -0.25f},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        Rigidbody* body = nullptr;
        t.Build([&](Scene& sc) {
            Floor(sc, c.floorThickness);
            GameObject* obj = sc.CreateObject("body");
            obj->transform().localPosition = {0, 2, 0};
            // The turn goes on the body itself, because AddShape is called below with setPose
            // false. Letting it set the pose would replace the 2 m start height with the spec's
            // position.
            obj->transform().localRotation = Quat::Euler(c.shape.euler);
            body = obj->AddComponent<Rigidbody>();
            if (c.shape.position == Vec3{}) {
                AddShape(obj, c.shape, false);
            } else {
                GameObject* child = sc.CreateObject("part", obj);
                child->transform().localPosition = c.shape.position;
                AddShape(child, c.shape, false);
            }
        });
        Transform& tr = body->gameObject()->transform();
        // Tracked on every frame, so a body that dips into the floor and is pushed back out still
        // fails, even if it ends at the right height.
        float lowest = 2;
        std::vector<float> heights;
        for (int i = 0; i < 180; ++i) {
            t.Frames(1);
            lowest = std::min(lowest, tr.position().y);
            heights.push_back(tr.position().y);
        }
        EXPECT_GT(lowest, c.restY - 0.02f);  // never sank into or through the floor
        EXPECT_NEAR(tr.position().y, c.restY, 0.01f);
        // The last 60 of the 180 recorded heights, which is the final second.
        auto [lo, hi] = std::minmax_element(heights.end() - 60, heights.end());
        EXPECT_LT(*hi - *lo, 1e-4f);  // at rest, not creeping or jittering
        EXPECT_LT(body->velocity.Length(), 1e-3f);
        EXPECT_NEAR(tr.position().x, 0, 1e-4f);
    }
}

TEST(Rigidbody, ThrownAlongTheFloorSlidesThenStops) {
    TestEngine t;
    Rigidbody* body = nullptr;
    t.Build([&](Scene& s) {
        Floor(s);
        GameObject* b = s.CreateObject("ball");
        body = b->AddComponent<Rigidbody>();
        AddShape(b, Sphere(0.5f, {0, 0.5f, 0}));
    });
    // The ball starts out touching the floor, and these frames let it settle there before the
    // throw.
    t.Frames(5);
    body->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    t.Frames(180);
    Vec3 p = body->position();
    EXPECT_LT(body->velocity.Length(), 1e-3f);
    // Friction 0.4 stops 3 m/s within about 1.15 m.
    EXPECT_GT(p.x, 0.8f);
    // The distance is v * v / (2 * friction * gravity): 9 / (2 * 0.4 * 9.81) is about 1.15.
    EXPECT_LT(p.x, 1.5f);
    EXPECT_NEAR(p.y, 0.5f, 0.01f);
}

TEST(Rigidbody, StacksOnAnotherBody) {
    TestEngine t;
    Rigidbody *low = nullptr, *high = nullptr;
    t.Build([&](Scene& s) {
        Floor(s);
        // Each tuple carries the address of the pointer to fill, so one loop sets both low and
        // high. The cubes start apart, with centres at 0.5 and 1.5, and must fall to 0.25 and
        // 0.75.
        for (auto [name, y, out] : {std::tuple{"low", 0.5f, &low}, std::tuple{"high", 1.5f, &high}}) {
            GameObject* o = s.CreateObject(name);
            *out = o->AddComponent<Rigidbody>();
            AddShape(o, Box({0.5f, 0.5f, 0.5f}, {0, y, 0}));
        }
    });
    t.Frames(240);
    EXPECT_NEAR(low->position().y, 0.25f, 0.01f);
    EXPECT_NEAR(high->position().y, 0.75f, 0.015f);
    EXPECT_LT(high->velocity.Length(), 2e-3f);
}

TEST(Rigidbody, ForceModesScaleByMassAndTime) {
    struct Case {
        ForceMode mode;
        Vec3 amount;
    };
    // Each gives a 2 kg body 1 m/s in one 1/60 s frame.
    for (Case c : {Case{ForceMode::Force, {120, 0, 0}}, Case{ForceMode::Acceleration, {60, 0, 0}},
                   Case{ForceMode::Impulse, {2, 0, 0}}, Case{ForceMode::VelocityChange, {1, 0, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TestEngine t;
        Rigidbody* body = nullptr;
        t.Build([&](Scene& s) {
            GameObject* o = s.CreateObject("body");
            body = o->AddComponent<Rigidbody>();
            body->mass = 2;
            body->useGravity = false;
            AddShape(o, Sphere(0.5f));
        });
        // Force: 120 / 2 kg / 60 = 1. Acceleration: 60 / 60 = 1, whatever the mass. Impulse: 2 / 2
        // kg = 1. VelocityChange: 1 as given.
        body->AddForce(c.amount, c.mode);
        t.Frames(1);
        EXPECT_NEAR(body->velocity.x, 1.0f, 1e-4f);
        // The body has already moved by a full frame at the new speed, so velocity must be updated
        // before position within a step.
        EXPECT_NEAR(body->position().x, 1.0f / 60, 1e-4f);
        t.Frames(59);  // a force lasts one step only
        // 60 frames at a steady 1 m/s make 1 m; a force that carried on would overshoot this.
        EXPECT_NEAR(body->position().x, 1.0f, 1e-3f);
    }
}

TEST(Rigidbody, KinematicMovesOnlyByCodeAndPushesDynamicBodies) {
    TestEngine t;
    Rigidbody *paddle = nullptr, *ball = nullptr;
    t.Build([&](Scene& s) {
        Floor(s);
        GameObject* p = s.CreateObject("paddle");
        paddle = p->AddComponent<Rigidbody>();
        paddle->isKinematic = true;
        AddShape(p, Box({0.2f, 1, 1}, {-1, 1.5f, 0}));
        GameObject* b = s.CreateObject("ball");
        ball = b->AddComponent<Rigidbody>();
        AddShape(b, Sphere(0.25f, {0, 0.25f, 0}));
    });
    paddle->AddForce({100, 0, 0}, ForceMode::Impulse);
    t.Frames(30);
    EXPECT_EQ(paddle->position(), (Vec3{-1, 1.5f, 0}));  // no gravity, no forces

    // Sweep it low across the floor: the ball is shoved ahead of it.
    paddle->MovePosition({-1, 0.5f, 0});
    // The requested position is checked after a frame has run. At y = 0.5 the 1 m tall paddle
    // reaches down to the floor, and its face at x = -0.9 is still clear of the ball.
    t.Frames(1);
    EXPECT_EQ(paddle->position(), (Vec3{-1, 0.5f, 0}));
    for (int i = 1; i <= 40; ++i) {
        // Steps of 0.05 per frame are 3 m/s and end at x = 1. The face meets the ball's near side,
        // x = -0.25, when the paddle's centre is at -0.35, on step 13.
        paddle->MovePosition({-1 + 0.05f * static_cast<float>(i), 0.5f, 0});
        t.Frames(1);
    }
    // Paddle centre 1, plus half its thickness 0.1, plus the ball's radius 0.25: the ball must
    // still be touching the face, neither overrun nor knocked far ahead.
    EXPECT_NEAR(ball->position().x, 1 + 0.1f + 0.25f, 0.02f);
    EXPECT_NEAR(ball->position().y, 0.25f, 0.01f);
}

}  // namespace
