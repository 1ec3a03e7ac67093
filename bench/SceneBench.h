// A game scene on a headless engine for the benchmarks: an in-memory save that outlives
// restarts, a clock that moves only when told, and the shipped tuning.
#pragma once

#include <memory>
#include <string>

#include "platform/clock/ManualClock.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Tweener.h"
#include "scenes/MainScene.h"
#include "scenes/SceneRegistry.h"

namespace wumple::bench {

struct SceneGame {
    std::string sceneName;
    platform::Log log;
    platform::ManualClock clock{platform::DateTime{2024, 5, 1, 10, 0, 0}};
    platform::RecordingAnalytics analytics;
    platform::MemoryPrefsStore prefs;
    platform::Tweener tweener;
    GameConfig config;
    platform::Services services;
    std::unique_ptr<platform::Engine> engine;
    platform::Notifications* notifications = nullptr;  // none unless set before Start

    explicit SceneGame(std::string scene) : sceneName(std::move(scene)) {
        log.SetMinimumLevel(platform::Log::Level::Error);
        config.main = ShippedTuning();
        config.creature = ShippedCreatureTuning();
    }
    void Start() {
        services = platform::Services{};
        services.log = &log;
        services.prefs = &prefs;
        services.clock = &clock;
        services.analytics = &analytics;
        services.tweener = &tweener;
        services.notifications = notifications;
        engine = std::make_unique<platform::Engine>(services);
        RegisterScenes(engine->scenes(), config);
        engine->scenes().LoadNow(sceneName);
    }
    void Stop() {
        engine->Quit();
        engine.reset();
    }
    void Frame() { engine->Tick(1.0 / 60); }
};

// Frames of the started scene, after ten to settle.
template <class State>
void FrameLoop(State& state, SceneGame& g) {
    g.Start();
    for (int i = 0; i < 10; ++i) g.Frame();
    for (auto _ : state) g.Frame();
}

// Build and first frame of the scene on its save, `away` seconds after the save; the stop is
// not timed (it saves, so the next start again sees `away`).
template <class State>
void StartupLoop(State& state, SceneGame& g, int64_t away) {
    for (auto _ : state) {
        state.PauseTiming();
        g.clock.Advance(away);
        state.ResumeTiming();
        g.Start();
        g.Frame();
        state.PauseTiming();
        g.Stop();
        state.ResumeTiming();
    }
}

// The main scene of a stage-5 pet, the tutorial done, on an in-memory save or (given a folder)
// the SQLite file the game writes; built, with its first frame run.
struct SavedMainScene {
    platform::Log log;
    platform::ManualClock clock{platform::DateTime{2024, 5, 1, 10, 0, 0}};
    std::unique_ptr<platform::PrefsStore> store;
    GameConfig config;
    platform::Services services;
    std::unique_ptr<platform::Engine> engine;

    explicit SavedMainScene(const std::string& saveDir = {}) {
        log.SetMinimumLevel(platform::Log::Level::Error);
        config.main = ShippedTuning();
        if (saveDir.empty()) store = std::make_unique<platform::MemoryPrefsStore>();
        else store = std::make_unique<platform::SqlitePrefsStore>(saveDir, &log);
        store->SetInt("_age", 5);
        store->SetInt("FINISH_tutoial", 1);
        services.log = &log;
        services.prefs = store.get();
        services.clock = &clock;
        engine = std::make_unique<platform::Engine>(services);
        engine->scenes().Register("Wumple", [this](platform::Scene& s) { BuildMainScene(s, config); });
        engine->scenes().LoadNow("Wumple");
        engine->Tick(1.0 / 60);
    }
    ~SavedMainScene() { engine->Quit(); }
    platform::Scene& scene() { return *engine->scene(); }
};

}  // namespace wumple::bench
