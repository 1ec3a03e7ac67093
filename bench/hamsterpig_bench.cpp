// The pop-up tapping game: one headless frame mid-game with everything moving (pigs and bombs
// cycling, a pig fed now and then with its acorn and coins flying, ducks, the clock), and ten
// minutes of such play, to see that what comes and goes (acorns, coins, ducks, clocks) is gone.
#include <benchmark/benchmark.h>

#include "SceneBench.h"
#include "minigames/hp/HP_Instantiate_Player.h"
#include "minigames/hp/HP_PlayerChangeMove.h"
#include "minigames/hp/HP_Timer.h"
#include "minigames/hp/HP_ZeludMove.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Scene.h"

using namespace wumple;

namespace {

struct TappingGame {
    bench::SceneGame g{"HamsterPig"};
    platform::Random random{11};
    long frame = 0;

    TappingGame() {
        g.config.minigames = ShippedMiniGameTuning();
        g.config.minigames->hp.gameTime = 3600;  // the game never ends while measured
        g.Start();
        g.services.random = &random;
    }
    // A pig in a hole is fed every half second: acorns and coins are always in the air.
    void Frame() {
        if (++frame % 30 == 0)
            for (platform::GameObject* o : g.engine->scene()->FindComponent<HP_Instantiate_Player>()->made)
                if (auto* tap = o->GetComponent<HP_ZeludMove>(); tap && o->GetComponent<HP_PlayerChangeMove>() &&
                                                                  !tap->OneClicked && o->parent()) {
                    tap->ClickPlayer();
                    break;
                }
        g.Frame();
    }
    static long Count(const platform::GameObject& o) {
        long n = 1;
        for (const auto& c : o.children()) n += Count(*c);
        return n;
    }
    long LiveObjects() const {
        long n = 0;
        for (const auto& r : g.engine->scene()->roots()) n += Count(*r);
        return n;
    }
};

void BM_HamsterPigFrame(benchmark::State& state) {
    TappingGame t;
    for (int i = 0; i < 600; ++i) t.Frame();  // ten seconds in: ducks out, a clock about
    for (auto _ : state) t.Frame();
    state.counters["objects"] = double(t.LiveObjects());
}
BENCHMARK(BM_HamsterPigFrame);

// Objects alive after the first minute and after the tenth (sampled at the same point of the
// feeding rhythm).
void BM_HamsterPigTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        TappingGame t;
        for (int i = 0; i < 60 * 60; ++i) t.Frame();
        const long first = t.LiveObjects();
        for (int i = 0; i < 9 * 60 * 60; ++i) t.Frame();
        state.counters["objects_minute1"] = double(first);
        state.counters["objects_minute10"] = double(t.LiveObjects());
    }
}
BENCHMARK(BM_HamsterPigTenMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
