// The main scene: one frame of the whole scene, start-up from a saved game, and start-up after
// a long time away (the catch-up is closed-form, so ten days cost what one minute does).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/AgePlayer.h"
#include "core/Wumple.h"
#include "platform/clock/ManualClock.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/services/RecordingAnalytics.h"
#include "scenes/MainScene.h"
#include "scenes/SceneRegistry.h"

using namespace wumple;
using namespace wumple::platform;

namespace {

struct Game {
    Log log;
    ManualClock clock{DateTime{2024, 5, 1, 10, 0, 0}};
    RecordingAnalytics analytics;
    MemoryPrefsStore prefs;
    GameConfig config;
    Services services;
    std::unique_ptr<Engine> engine;

    Game() {
        log.SetMinimumLevel(Log::Level::Error);
        config.main = ShippedTuning();
    }
    void Start() {
        services = Services{};
        services.log = &log;
        services.prefs = &prefs;
        services.clock = &clock;
        services.analytics = &analytics;
        engine = std::make_unique<Engine>(services);
        engine->scenes().Register("Wumple", [this](Scene& s) { BuildMainScene(s, config); });
        engine->scenes().LoadNow("Wumple");
    }
    void Stop() {
        engine->Quit();
        engine.reset();
    }
    // A pet in a care stage, the tutorial done, saved on quit.
    void SaveCareStage() {
        prefs.SetInt("_age", 5);
        prefs.SetInt("FINISH_tutoial", 1);
        Start();
        engine->Tick(1.0 / 60);
        engine->scene()->FindComponent<Wumple>()->hunger = 90;
        Stop();
    }
};

void BM_MainSceneFrame(benchmark::State& state) {
    Game g;
    g.SaveCareStage();
    g.Start();
    for (int i = 0; i < 10; ++i) g.engine->Tick(1.0 / 60);
    for (auto _ : state) g.engine->Tick(1.0 / 60);
    benchmark::DoNotOptimize(g.engine->scene()->FindComponent<Wumple>()->hunger);
}
BENCHMARK(BM_MainSceneFrame);

// Build and first frame of the main scene on a saved game, `range(0)` seconds after the save.
void BM_MainSceneStartup(benchmark::State& state) {
    Game g;
    g.SaveCareStage();
    const int64_t away = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        g.clock.Advance(away);
        state.ResumeTiming();
        g.Start();
        g.engine->Tick(1.0 / 60);
        state.PauseTiming();
        g.Stop();  // saves now, so the next start again sees `away`
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainSceneStartup)->Arg(0)->Arg(60)->Arg(10 * 86400)->Unit(benchmark::kMillisecond);

}  // namespace
