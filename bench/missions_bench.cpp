// The missions: their share of a main-scene frame (every mission, the bought poll, the coin goal
// and the manager), and the save a claim makes (every mission's keys, then one flush to disk).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "missions/CheckBoughtProducts.h"
#include "missions/ManagerMissions.h"
#include "missions/MissionCoin.h"
#include "missions/MissionsPrefs.h"
#include "missions/MissoinMain.h"
#include "platform/clock/ManualClock.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "scenes/MainScene.h"
#include "scenes/SceneRegistry.h"
#include "SceneBench.h"

using namespace wumple;
using namespace wumple::platform;

namespace {

using MissionScene = bench::SavedMainScene;

std::string TempDir() {
    char dir[] = "/tmp/wumple_missions_benchXXXXXX";
    return mkdtemp(dir) ? std::string(dir) : std::string();
}

// What the missions add to a frame: each of their per-frame passes, run as the frame runs them.
void BM_MissionPassesPerFrame(benchmark::State& state) {
    const std::string dir = TempDir();
    {
        MissionScene g(dir);
        for (int i = 0; i < 10; ++i) g.engine->Tick(1.0 / 60);
        std::vector<Component*> passes;
        for (MissoinMain* m : g.scene().FindComponents<MissoinMain>()) passes.push_back(m);
        passes.push_back(g.scene().FindComponent<CheckBoughtProducts>());
        passes.push_back(g.scene().FindComponent<MissionCoin>());
        passes.push_back(g.scene().FindComponent<ManagerMissions>());
        state.counters["passes"] = static_cast<double>(passes.size());
        for (auto _ : state)
            for (Component* c : passes)
                if (c) c->Update();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MissionPassesPerFrame)->Unit(benchmark::kMicrosecond);

// A claim's save: the missions' own keys and every mission's, then one flush to the SQLite file.
void BM_ClaimSaveWithFlush(benchmark::State& state) {
    const std::string dir = TempDir();
    {
        MissionScene g(dir);
        MissionsPrefs* prefs = g.scene().FindComponent<MissionsPrefs>();
        std::vector<MissoinMain*> missions = g.scene().FindComponents<MissoinMain>();
        bool flip = false;
        for (auto _ : state) {
            // A claim changes what it writes (a save of unchanged values writes nothing): every
            // mission's flags turn over, the most a claim can change.
            state.PauseTiming();
            flip = !flip;
            for (MissoinMain* m : missions) m->currentMission = m->finishMission = flip;
            state.ResumeTiming();
            if (prefs) prefs->SavePrefs();
            for (MissoinMain* m : missions) m->SavePrefs();
            g.store->Save();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ClaimSaveWithFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
