// The creature scene: one frame of the whole scene in free play, start-up from a saved game,
// and start-up after a long time away (the catch-up is closed-form, so ten days cost what one
// minute does).
#include <benchmark/benchmark.h>

#include "SceneBench.h"
#include "creature/Attack.h"
#include "creature/Attack_timer.h"
#include "creature/CM_Instantiate.h"
#include "creature/CM_Point.h"
#include "creature/CameraMan.h"
#include "creature/Weapon.h"
#include "creature/ZB_Wumple.h"
#include "platform/scene/Scene.h"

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

// A frame of a full attack: every spawn point taken, ten bullets always in flight.
void BM_CreatureAttackFrame(benchmark::State& state) {
    bench::SceneGame g(kCreatureScene);
    SaveFreePlay(g);
    g.Start();
    platform::Scene& s = *g.engine->scene();
    Attack& attack = *s.FindComponent<Attack>();
    s.FindComponent<Attack_timer>()->timeAttack = 1e9f;
    attack.isAttack = true;
    for (int i = 0; i < 60 * 5; ++i) g.Frame();  // the siren and the wall
    CM_Instantiate& spawner = *s.FindComponent<CM_Instantiate>();
    for (auto* points : {&spawner.points_idle, &spawner.points_walk})
        for (CM_Point* p : *points) {
            if (p->isPoint) continue;
            platform::GameObject* o = s.Instantiate(*spawner.cm_template, p->gameObject());
            o->SetActive(true);
            auto* cm = o->GetComponent<CameraMan>();
            cm->isIdle = points == &spawner.points_idle;
            spawner.cm_list.push_back(cm);
            p->isPoint = true;
        }
    for (CameraMan* cm : spawner.cm_list) cm->needReactCount = 1 << 30;
    Weapon& gun = *s.FindComponent<Weapon>();
    auto keepTen = [&] {
        while (gun.spawnBullet->childCount() < 10) gun.Shoot({640, 60});  // over the street's roofs
    };
    for (int i = 0; i < 10; ++i) {
        keepTen();
        g.Frame();
    }
    for (auto _ : state) {
        state.PauseTiming();
        keepTen();
        state.ResumeTiming();
        g.Frame();
    }
    benchmark::DoNotOptimize(spawner.cm_list.size());
}
BENCHMARK(BM_CreatureAttackFrame);

// Build and first frame of the creature scene on a saved game, `range(0)` seconds after the save.
void BM_CreatureSceneStartup(benchmark::State& state) {
    bench::SceneGame g(kCreatureScene);
    SaveFreePlay(g);
    bench::StartupLoop(state, g, state.range(0));
}
BENCHMARK(BM_CreatureSceneStartup)->Arg(0)->Arg(60)->Arg(10 * 86400)->Unit(benchmark::kMillisecond);

}  // namespace
