// The mini-games: a frame of the gift-catching game mid-play (drops falling, coins flying), the
// launcher's save and flush to disk, and ten minutes of play against the first one's objects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "minigames/MiniGameDropDown.h"
#include "minigames/apg/APG_General.h"
#include "minigames/apg/APG_Timer.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "SceneBench.h"

using namespace wumple;
using namespace wumple::platform;

namespace {

int LiveObjects(const GameObject& o) {
    int n = 1;
    for (std::size_t i = 0; i < o.childCount(); ++i) n += LiveObjects(*o.child(i));
    return n;
}

int LiveObjects(const Scene& s) {
    int n = 0;
    for (const auto& root : s.roots()) n += LiveObjects(*root);
    return n;
}

// A game that goes on: the clock never runs out and no bombs fall, so no panel stops it; with
// `onThePet` every drop falls on the pet, so coins are always flying.
void EndlessGame(bench::SceneGame& g, bool onThePet) {
    static Random random;  // the game's drops are random; the harness has no generator of its own
    g.Start();
    g.services.random = &random;
    Scene& s = *g.engine->scene();
    s.FindComponent<APG_Timer>()->gameTime = 1e9f;
    auto& general = *s.FindComponent<APG_General>();
    std::erase_if(general.InstantiateObjs, [](GameObject* o) { return o->CompareTag("Bomb"); });
    if (onThePet) general.randomInsX_a = general.randomInstX_b = 0;
}

void BM_AngryPigGiftsFrameMidGame(benchmark::State& state) {
    bench::SceneGame g("AngryPigGifts");
    EndlessGame(g, true);
    for (int i = 0; i < 300; ++i) g.Frame();  // five seconds in: drops on their way, coins in the air
    for (auto _ : state) g.Frame();
    g.Stop();
}
BENCHMARK(BM_AngryPigGiftsFrameMidGame)->Unit(benchmark::kMicrosecond);

// The launcher's whole save, every main-scene key and the mini-game steps, then one flush to
// the SQLite file; the load that follows is not timed.
void BM_MiniGameLaunchSaveAndFlush(benchmark::State& state) {
    char dir[] = "/tmp/wumple_minigames_benchXXXXXX";
    const std::string path = mkdtemp(dir) ? std::string(dir) : std::string();
    {
        bench::SavedMainScene g(path);
        auto* launcher = g.scene().FindComponent<MiniGameDropDown>();
        for (int i = 0; i < 10; ++i) g.engine->Tick(1.0 / 60);
        for (auto _ : state) {
            g.engine->Tick(1.0 / 60);  // the needs and timers move, as between two launches
            launcher->SavePrefs();
            launcher->MiniGamesTutorial();
            launcher->SavePrefsMissions();
            g.services.prefs->Save();
        }
    }
    std::filesystem::remove_all(path);
}
BENCHMARK(BM_MiniGameLaunchSaveAndFlush)->Unit(benchmark::kMillisecond);

// Ten minutes of play: the objects alive after the first minute and after the tenth.
void BM_AngryPigGiftsTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        bench::SceneGame g("AngryPigGifts");
        EndlessGame(g, false);
        for (int i = 0; i < 60 * 60; ++i) g.Frame();
        state.counters["objects_after_1min"] = LiveObjects(*g.engine->scene());
        for (int i = 0; i < 9 * 60 * 60; ++i) g.Frame();
        state.counters["objects_after_10min"] = LiveObjects(*g.engine->scene());
        g.Stop();
    }
}
BENCHMARK(BM_AngryPigGiftsTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
