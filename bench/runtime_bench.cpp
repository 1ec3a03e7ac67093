// Frame update, scene build and Instantiate on the runtime alone.
#include <benchmark/benchmark.h>

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

using namespace wumple::platform;

namespace {

// Polls a flag every frame and keeps a timed sequence going, like most game components.
class Poller : public Component {
    WUMPLE_COMPONENT(Poller)
public:
    bool flag = false;
    Poller* peer = nullptr;
    int ticks = 0;
    void Start() override { StartSequence(Loop()); }
    void Update() override {
        // Reads another component each frame, so the update cost includes following a pointer. The
        // first Poller built has no peer.
        if (peer && peer->flag) ++ticks;
        flag = !flag;
    }
    // Never finishes: each pass suspends at the wait, which hands control back to the frame. At
    // 1/60 s a frame it resumes about every 30 frames.
    Sequence Loop() {
        for (;;) {
            co_await Wait(0.5f);
            ++ticks;
        }
    }
    void Reflect(Reflector& r) override {
        Component::Reflect(r);
        r.Field("flag", flag);
        r.Field("peer", peer);
    }
};

void BuildScene(Scene& s, int objects, int componentsPerObject) {
    Poller* last = nullptr;
    for (int i = 0; i < objects; ++i) {
        // Every tenth object is a root and the next nine are its direct children, so 500 objects
        // make 50 roots. Object 0 is a root, so back() has an element by the time a child needs
        // it.
        GameObject* parent = (i % 10 == 0) ? nullptr : s.roots().back().get();
        GameObject* o = s.CreateObject("obj" + std::to_string(i), parent);
        for (int k = 0; k < componentsPerObject; ++k) {
            auto* p = o->AddComponent<Poller>();
            p->peer = last;
            last = p;
        }
    }
}

struct Fixture {
    Log log;
    Services services;
    Engine engine{services};
    Fixture() {
        log.SetMinimumLevel(Log::Level::Error);
        services.log = &log;
        engine.scenes().Register("Bench", [](Scene& s) { BuildScene(s, 500, 2); });
        engine.scenes().LoadNow("Bench");
        engine.Tick(1.0 / 60);
    }
};

void BM_FrameUpdate500Objects1000Components(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) f.engine.Tick(1.0 / 60);
    // One item is one frame, so the reported rate is frames per second, not components.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameUpdate500Objects1000Components)->Unit(benchmark::kMicrosecond);

void BM_SceneBuild500Objects1000Components(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) f.engine.scenes().LoadNow("Bench");
}
BENCHMARK(BM_SceneBuild500Objects1000Components)->Unit(benchmark::kMicrosecond);

void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
    Fixture f;
    Scene& s = *f.engine.scene();
    GameObject* tmpl = s.CreateObject("template");
    GameObject* cur = tmpl;
    // Every fifth part hangs from the template and the others from the part before, giving chains
    // up to five deep. With the root that makes 50 objects.
    for (int i = 0; i < 49; ++i) {
        GameObject* o = s.CreateObject("part" + std::to_string(i), (i % 5 == 0) ? tmpl : cur);
        o->AddComponent<Poller>()->peer = cur->GetComponent<Poller>();
        cur = o;
    }
    tmpl->SetActive(false);
    for (auto _ : state) {
        GameObject* copy = s.Instantiate(*tmpl);
        benchmark::DoNotOptimize(copy);
        s.Destroy(copy);
        // No Tick runs in this loop, so the queue is emptied by hand; otherwise destroyed copies
        // would pile up. The time therefore covers both copying and destroying.
        s.ProcessDestroyQueue(s.time());
    }
}
BENCHMARK(BM_Instantiate50ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
