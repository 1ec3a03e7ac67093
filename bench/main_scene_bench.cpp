// The main scene: one frame of the whole scene, start-up from a saved game, and start-up after
// a long time away (the catch-up is closed-form, so ten days cost what one minute does).
#include <benchmark/benchmark.h>

#include "SceneBench.h"
#include "core/Wumple.h"

using namespace wumple;

namespace {

// A pet in a care stage, the tutorial done, saved on quit; or a hatchling the tutorial has just
// told to eat, whose frames poll every step.
void SavePet(bench::SceneGame& g, bool inTutorial) {
    g.prefs.SetInt("_age", inTutorial ? 2 : 5);
    g.prefs.SetInt("FINISH_tutoial", inTutorial ? 0 : 1);
    if (inTutorial) g.prefs.SetInt("isNeedToKitchen", 1);
    g.Start();
    g.Frame();
    g.engine->scene()->FindComponent<Wumple>()->hunger = 90;
    g.Stop();
}

// range(0): 1 while the tutorial runs.
void BM_MainSceneFrame(benchmark::State& state) {
    bench::SceneGame g("Wumple");
    SavePet(g, state.range(0) == 1);
    bench::FrameLoop(state, g);
    benchmark::DoNotOptimize(g.engine->scene()->FindComponent<Wumple>()->hunger);
}
BENCHMARK(BM_MainSceneFrame)->Arg(0)->Arg(1);

// Build and first frame of the main scene on a saved game, `range(0)` seconds after the save;
// range(1): 1 while the tutorial runs.
void BM_MainSceneStartup(benchmark::State& state) {
    bench::SceneGame g("Wumple");
    SavePet(g, state.range(1) == 1);
    bench::StartupLoop(state, g, state.range(0));
}
BENCHMARK(BM_MainSceneStartup)
    ->Args({0, 0})
    ->Args({60, 0})
    ->Args({10 * 86400, 0})
    ->Args({60, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
