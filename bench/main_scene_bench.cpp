// The main scene: one frame of the whole scene, start-up from a saved game, and start-up after
// a long time away (the catch-up is closed-form, so ten days cost what one minute does).
#include <benchmark/benchmark.h>

#include <string>

#include "SceneBench.h"
#include "core/Wumple.h"
#include "rooms/Parovoz.h"
#include "rooms/TV.h"

using namespace wumple;

namespace {

// A pet in a care stage, the tutorial done, saved on quit.
void SaveCareStage(bench::SceneGame& g) {
    g.prefs.SetInt("_age", 5);
    g.prefs.SetInt("FINISH_tutoial", 1);
    g.Start();
    g.Frame();
    g.engine->scene()->FindComponent<Wumple>()->hunger = 90;
    g.Stop();
}

void BM_MainSceneFrame(benchmark::State& state) {
    bench::SceneGame g("Wumple");
    SaveCareStage(g);
    bench::FrameLoop(state, g);
    benchmark::DoNotOptimize(g.engine->scene()->FindComponent<Wumple>()->hunger);
}
BENCHMARK(BM_MainSceneFrame);

// A frame of the living room at its busiest: a stage-6 pet strolling, the TV on, the train on its
// rounds (sent off again whenever a run ends).
void BM_MainSceneFrameToysOn(benchmark::State& state) {
    bench::SceneGame g("Wumple");
    g.prefs.SetInt("_age", 6);
    g.prefs.SetInt("FINISH_tutoial", 1);
    for (int item : {2, 3}) {  // the train and the TV
        g.prefs.SetInt("otherObjects_livroom_buyed" + std::to_string(item), 1);
        g.prefs.SetInt("otherObjects_livroom_isSelect" + std::to_string(item), 1);
    }
    g.Start();
    for (int i = 0; i < 10; ++i) g.Frame();
    platform::Scene& s = *g.engine->scene();
    auto* tv = s.FindComponent<TV>();
    auto* train = s.FindComponent<Parovoz>();
    if (!tv || !train) {
        state.SkipWithError("no TV or train in the living room");
        return;
    }
    tv->ScreenOn();
    for (auto _ : state) {
        if (!train->isGo) train->ParovozGo();
        g.Frame();
    }
    benchmark::DoNotOptimize(s.FindComponent<Wumple>()->happiness);
}
BENCHMARK(BM_MainSceneFrameToysOn);

// Build and first frame of the main scene on a saved game, `range(0)` seconds after the save.
void BM_MainSceneStartup(benchmark::State& state) {
    bench::SceneGame g("Wumple");
    SaveCareStage(g);
    bench::StartupLoop(state, g, state.range(0));
}
BENCHMARK(BM_MainSceneStartup)->Arg(0)->Arg(60)->Arg(10 * 86400)->Unit(benchmark::kMillisecond);

}  // namespace
