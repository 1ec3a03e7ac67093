// Cost of one physics step and of a frame's worth of raycasts in a house-sized scene.
#include <benchmark/benchmark.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Scene.h"

using namespace wumple::platform;

namespace {

// 40 colliders: a floor, walls and furniture (static), a few triggers, and 10 bodies that have
// been dropped onto the floor and table and have settled or are still falling.
struct PhysicsScene {
    // The engine is built from services, so it is declared last. Members are destroyed in reverse
    // order, so log and services outlive it.
    Log log;
    Services services;
    Engine engine{services};

    explicit PhysicsScene(int settleFrames) {
        services.log = &log;
        engine.scenes().Register("bench", [](Scene& s) {
            auto box = [&](const char* name, Vec3 pos, Vec3 size, bool trigger = false) {
                GameObject* o = s.CreateObject(name);
                o->transform().localPosition = pos;
                auto* c = o->AddComponent<BoxCollider>();
                c->size = size;
                c->isTrigger = trigger;
            };
            // The box is 1 high and centred at -0.5, which puts its top face at y = 0. The other
            // heights below are chosen against that.
            box("floor", {0, -0.5f, 0}, {20, 1, 20});
            for (int i = 0; i < 4; ++i) {
                // Quarter turns: i = 0 gives a wall at x = 10 that is thin in x and 20 long in z,
                // i = 1 one at z = 10 with the two sizes swapped.
                float a = static_cast<float>(i) * 0.5f * kPi;
                box("wall", {std::cos(a) * 10, 1.5f, std::sin(a) * 10}, {i % 2 ? 20.0f : 0.2f, 3, i % 2 ? 0.2f : 20.0f});
            }
            box("table", {2, 0.4f, 2}, {1.5f, 0.8f, 1});
            for (int i = 0; i < 16; ++i)
                box("furniture", {-8 + static_cast<float>(i), 0.5f, -6 + static_cast<float>(i % 4) * 3}, {0.6f, 1, 0.6f});
            // The remainder and the integer quotient pick one of four quadrants centred at ±5. A
            // width of 9 leaves a gap of 1 between neighbours, from -0.5 to 0.5.
            for (int i = 0; i < 4; ++i)
                box("room", {static_cast<float>(i % 2) * 10 - 5, 1.5f, static_cast<float>(i / 2) * 10 - 5}, {9, 3, 9}, true);
            for (int i = 0; i < 4; ++i) {
                GameObject* o = s.CreateObject("prop");
                o->transform().localPosition = {-4 + 2 * static_cast<float>(i), 0.3f, 4};
                o->AddComponent<SphereCollider>()->radius = 0.3f;
            }
            // Shape and start height both follow i % 3, so spheres start at y = 1, boxes at 2 and
            // capsules at 3.
            for (int i = 0; i < 10; ++i) {
                GameObject* o = s.CreateObject("body");
                o->transform().localPosition = {-5 + static_cast<float>(i), 1 + static_cast<float>(i % 3), 1};
                o->AddComponent<Rigidbody>();
                if (i % 3 == 0) {
                    o->AddComponent<SphereCollider>()->radius = 0.2f;
                } else if (i % 3 == 1) {
                    o->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
                } else {
                    auto* c = o->AddComponent<CapsuleCollider>();
                    c->radius = 0.15f;
                    c->height = 0.6f;
                }
            }
        });
        engine.scenes().LoadNow("bench");
        // Settling runs whole engine frames, while the benchmarks call Step directly and time
        // physics alone. 240 frames are 4 simulated seconds; 0 leaves the bodies at their start
        // heights.
        for (int i = 0; i < settleFrames; ++i) engine.Tick(1.0 / 60);
    }
    PhysicsWorld& world() { return engine.scene()->physics(); }
};

void BM_PhysicsStepSettled(benchmark::State& state) {
    PhysicsScene s(240);
    for (auto _ : state) s.world().Step(1.0 / 60);
}
BENCHMARK(BM_PhysicsStepSettled);

void BM_PhysicsStepFalling(benchmark::State& state) {
    PhysicsScene s(0);
    int frames = 0;
    for (auto _ : state) {
        // Lift the bodies back up every second so they keep falling and landing.
        if (++frames % 60 == 0) {
            state.PauseTiming();
            for (Component* c : s.engine.scene()->components())
                if (auto* rb = dynamic_cast<Rigidbody*>(c)) {
                    // Clear the velocity as well, or a body would start its next fall with the
                    // speed it already had.
                    rb->velocity = {};
                    Vec3 p = rb->position();
                    // Only the height changes, and it becomes 2 for each body whatever its start
                    // height was.
                    rb->MovePosition({p.x, 2, p.z});
                }
            state.ResumeTiming();
        }
        s.world().Step(1.0 / 60);
    }
}
BENCHMARK(BM_PhysicsStepFalling);

void BM_Raycast100(benchmark::State& state) {
    PhysicsScene s(240);
    RaycastHit hit;
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            // 0.0628 is about 2 * pi / 100, so the 100 rays make one full turn. From 1.5 up with a
            // slope of -0.3 they reach floor level 5 units out, before the walls at 10.
            float a = static_cast<float>(i) * 0.0628f;
            Ray ray{{0, 1.5f, 0}, Vec3{std::cos(a), -0.3f, std::sin(a)}.Normalized()};
            hits += s.world().Raycast(ray, 50, hit) ? 1 : 0;
        }
    }
    // Using the count keeps the compiler from dropping the raycasts as dead work.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Raycast100);

}  // namespace
