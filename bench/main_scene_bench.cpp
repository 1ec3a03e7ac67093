// The main scene: one frame of the whole scene, start-up from a saved game, and start-up after
// a long time away (the catch-up is closed-form, so ten days cost what one minute does).
#include <benchmark/benchmark.h>

#include "SceneBench.h"
#include "core/Wumple.h"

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

// Build and first frame of the main scene on a saved game, `range(0)` seconds after the save.
void BM_MainSceneStartup(benchmark::State& state) {
    bench::SceneGame g("Wumple");
    SaveCareStage(g);
    bench::StartupLoop(state, g, state.range(0));
}
BENCHMARK(BM_MainSceneStartup)->Arg(0)->Arg(60)->Arg(10 * 86400)->Unit(benchmark::kMillisecond);

}  // namespace
