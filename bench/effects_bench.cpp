// Cost of drawing-side particle queries and of stepping many tweens.
#include <benchmark/benchmark.h>

#include "platform/render/ParticleEffect.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/services/Tweener.h"

using namespace wumple::platform;

namespace {

// Gives each benchmark a running engine with a one-object scene, to which it adds its own objects
// before timing only the particle queries or tween steps. Services is declared before the engine
// because the engine is constructed from it.
struct World {
    Log log;
    Services services;
    Engine engine{services};
    World() {
        services.log = &log;
        engine.scenes().Register("bench", [](Scene& s) { s.CreateObject("root"); });
        engine.scenes().LoadNow("bench");
    }
};

void BM_ParticlesQuery(benchmark::State& state) {
    World w;
    auto* fx = w.engine.scene()->CreateObject("fx")->AddComponent<ParticleEffect>();
    fx->rate = float(state.range(0));
    fx->lifetime = 1.0f;
    fx->gravity = {0, -1, 0};
    fx->Play();
    // Two seconds is twice the lifetime; at a steady 30 particles a second, each living one
    // second, about 30 are alive.
    w.engine.Tick(2.0);
    std::vector<Particle> out;
    for (auto _ : state) {
        // clear keeps the capacity, so later passes can reuse the buffer.
        out.clear();
        fx->Particles(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(out.size()));
}
BENCHMARK(BM_ParticlesQuery)->Arg(30)->Arg(300);

void BM_TweenStep(benchmark::State& state) {
    World w;
    Tweener tweener;
    std::vector<GameObject*> objs;
    for (int i = 0; i < state.range(0); ++i) objs.push_back(w.engine.scene()->CreateObject("o"));
    // At 1/60 s a step, 1e9 seconds take 6e10 steps, so no tween ends while measured.
    for (GameObject* o : objs) tweener.Scale(o, {2, 2, 2}, 1e9f, Ease::OutBack);
    for (auto _ : state) tweener.Step(1.0 / 60.0);
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TweenStep)->Arg(100);

}  // namespace
