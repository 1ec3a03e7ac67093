// The creature scene: one frame of the whole scene in free play, start-up from a saved game,
// and start-up after a long time away (the catch-up is closed-form, so ten days cost what one
// minute does).
#include <benchmark/benchmark.h>

#include "SceneBench.h"
#include "creature/ZB_Wumple.h"

using namespace wumple;

namespace {

// A creature in free play at level 1, saved on quit.
void SaveFreePlay(bench::SceneGame& g) {
    g.prefs.SetInt("isFinish", 1);
    g.prefs.SetInt("Level1", 1);
    g.Start();
    g.Frame();
    g.engine->scene()->FindComponent<ZB_Wumple>()->hunger = 90;
    g.Stop();
}

void BM_CreatureSceneFrame(benchmark::State& state) {
    bench::SceneGame g(kCreatureScene);
    SaveFreePlay(g);
    bench::FrameLoop(state, g);
    benchmark::DoNotOptimize(g.engine->scene()->FindComponent<ZB_Wumple>()->hunger);
}
BENCHMARK(BM_CreatureSceneFrame);

// Build and first frame of the creature scene on a saved game, `range(0)` seconds after the save.
void BM_CreatureSceneStartup(benchmark::State& state) {
    bench::SceneGame g(kCreatureScene);
    SaveFreePlay(g);
    bench::StartupLoop(state, g, state.range(0));
}
BENCHMARK(BM_CreatureSceneStartup)->Arg(0)->Arg(60)->Arg(10 * 86400)->Unit(benchmark::kMillisecond);

}  // namespace
