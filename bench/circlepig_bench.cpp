// The jumping game mid-play: one headless frame with the pet jumping, the fly hopping and coins
// in flight, and ten simulated minutes of it (coins, marks and the fly's flights leave nothing
// behind: the live count at the end is the first minute's).
#include <benchmark/benchmark.h>

#include "SceneBench.h"
#include "minigames/cp/CP_Coins.h"
#include "minigames/cp/CP_Jump.h"
#include "minigames/cp/CP_Muha.h"
#include "platform/scene/Scene.h"

using namespace wumple;

namespace {

// A round that never ends: the ray reaches nothing, so the pet jumps for ever; the fly hops
// every half second and a handful of coins is always on its way.
struct Busy {
    bench::SceneGame g{"CirclePig"};
    CP_Jump* jump = nullptr;
    CP_Coins* coins = nullptr;
    int frame = 0;

    Busy() {
        g.config.minigames = ShippedMiniGameTuning();
        g.config.minigames->cp.startMoveTime = 0.2f;
        g.config.minigames->cp.timeForMove = 0.5f;
        g.Start();
        platform::Scene& s = *g.engine->scene();
        jump = s.FindComponent<CP_Jump>();
        jump->rayLength = 0.01f;
        coins = s.FindComponent<CP_Coins>();
        for (int i = 0; i < 60; ++i) Frame();
    }
    void Frame() {
        jump->Jump();
        if (frame++ % 30 == 0) coins->CoinsStart(5);
        g.Frame();
    }
    std::size_t Live() const { return g.engine->scene()->components().size(); }
};

void BM_CirclePigFrame(benchmark::State& state) {
    Busy b;
    for (auto _ : state) b.Frame();
    benchmark::DoNotOptimize(b.jump->d);
}
BENCHMARK(BM_CirclePigFrame)->Unit(benchmark::kMicrosecond);

void BM_CirclePigTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        Busy b;
        for (int i = 0; i < 60 * 60; ++i) b.Frame();
        const std::size_t firstMinute = b.Live();
        for (int i = 0; i < 9 * 60 * 60; ++i) b.Frame();
        state.counters["live_1min"] = double(firstMinute);
        state.counters["live_10min"] = double(b.Live());
    }
}
BENCHMARK(BM_CirclePigTenMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
