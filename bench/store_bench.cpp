// The room stores: a frame of the main scene with the kitchen's panel open, and the first save of
// a game in which every store key is new (the flush included).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/SaveAllPrefs.h"
#include "platform/clock/ManualClock.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "rooms/ChangeRoom.h"
#include "scenes/MainScene.h"
#include "scenes/SceneRegistry.h"
#include "SceneBench.h"
#include "store/StoreMain.h"

using namespace wumple;
using namespace wumple::platform;

namespace {

using StoreScene = bench::SavedMainScene;

void BM_MainSceneFrameStoreOpen(benchmark::State& state) {
    StoreScene g;
    g.scene().FindComponent<ChangeRoom>()->ChangeRoomObj(0);
    g.scene().FindComponent<StoreMain>()->ActiveStore();
    for (int i = 0; i < 10; ++i) g.engine->Tick(1.0 / 60);
    for (auto _ : state) g.engine->Tick(1.0 / 60);
}
BENCHMARK(BM_MainSceneFrameStoreOpen);

// Every store key is written for the first time: the first save of a new game.
void BM_FirstSaveAllWithNewStoreKeys(benchmark::State& state) {
    char dir[] = "/tmp/wumple_store_benchXXXXXX";
    if (!mkdtemp(dir)) return;
    {
        StoreScene g(dir);
        SaveAllPrefs* all = g.scene().FindComponent<SaveAllPrefs>();
        for (auto _ : state) {
            state.PauseTiming();
            g.store->DeleteAll();
            g.store->Save();
            state.ResumeTiming();
            all->SaveAllPrefsAll();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FirstSaveAllWithNewStoreKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
