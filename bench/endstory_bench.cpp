// The end story and the outside services: a pause that schedules the four reminders (the save
// of every component, the flush and one write of notifications.json) against one without them,
// a frame of the "EndGame" scene, and the main scene's start after a new game.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "SceneBench.h"
#include "core/EndGame.h"
#include "core/Wumple.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/FileNotifications.h"

using namespace wumple;

namespace {

// range(0): 1 with the reminders' file, 0 with no notification service.
void BM_PauseWithReminders(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "wumple_bench_reminders";
    std::filesystem::remove_all(dir);
    platform::FileNotifications file(dir, nullptr);
    bench::SceneGame g("Wumple");
    if (state.range(0)) g.notifications = &file;
    g.prefs.SetInt("_age", 5);
    g.prefs.SetInt("FINISH_tutoial", 1);
    g.Start();
    for (int i = 0; i < 10; ++i) g.Frame();
    for (auto _ : state) {
        g.engine->Pause(true);
        state.PauseTiming();
        g.engine->Pause(false);
        g.Frame();  // withdraws them
        state.ResumeTiming();
    }
    g.Stop();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PauseWithReminders)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EndGameFrame(benchmark::State& state) {
    bench::SceneGame g("EndGame");
    bench::FrameLoop(state, g);
}
BENCHMARK(BM_EndGameFrame);

// The change from the story to the main scene after "New game": the build of the main scene and
// its first frame, which resets the pet to the gift box. Compare with BM_MainSceneStartup.
void BM_StartAfterNewGame(benchmark::State& state) {
    bench::SceneGame g("EndGame");
    g.prefs.SetInt("_age", 13);
    g.prefs.SetInt("FINISH_tutoial", 1);
    for (auto _ : state) {
        state.PauseTiming();
        g.Start();
        g.Frame();
        g.engine->scene()->FindComponent<EndGame>()->PickNewGame();
        for (int i = 1; i < platform::SceneManager::kLoadFrames; ++i) g.Frame();
        state.ResumeTiming();
        g.Frame();  // the swap: the main scene is built
        g.Frame();  // its first frame
        state.PauseTiming();
        benchmark::DoNotOptimize(g.engine->scene()->FindComponent<Wumple>()->hunger);
        g.prefs.SetInt("_age", 13);
        g.Stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartAfterNewGame)->Unit(benchmark::kMillisecond);

}  // namespace
