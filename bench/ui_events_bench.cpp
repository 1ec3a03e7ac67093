// Cost of the pointer routing per frame: idle, one pointer move, a UI hit test and the 2D
// trigger step, over a screen of a few hundred UI rects in front of a scene of plain objects.
#include <benchmark/benchmark.h>

#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace wumple::platform;

namespace {

class Plain : public Component {
    WUMPLE_COMPONENT(Plain)
};

struct UiWorld {
    Log log;
    Services services;
    Engine engine{services};
    Input input;

    UiWorld() {
        services.log = &log;
        engine.scenes().Register("bench", [](Scene& s) {
            for (int i = 0; i < 2000; ++i) s.CreateObject("prop")->AddComponent<Plain>();
            GameObject* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            // 20 panels of 10 buttons each, laid out over the screen.
            for (int p = 0; p < 20; ++p) {
                GameObject* panel = s.CreateObject("panel", canvas);
                auto* rt = panel->AddComponent<RectTransform>();
                rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
                rt->anchoredPosition = {float(p % 5) * 256, -float(p / 5) * 180};
                rt->sizeDelta = {256, 180};
                panel->AddComponent<Image>();
                for (int b = 0; b < 10; ++b) {
                    GameObject* btn = s.CreateObject("button", panel);
                    auto* brt = btn->AddComponent<RectTransform>();
                    brt->anchorMin = brt->anchorMax = brt->pivot = {0, 1};
                    brt->anchoredPosition = {float(b % 5) * 50, -float(b / 5) * 90};
                    brt->sizeDelta = {48, 88};
                    btn->AddComponent<Image>();
                    btn->AddComponent<Button>();
                }
            }
            // A dragged icon over a handful of drop zones.
            for (int z = 0; z < 8; ++z) {
                GameObject* zone = s.CreateObject("zone", canvas);
                auto* zrt = zone->AddComponent<RectTransform>();
                zrt->anchoredPosition = {float(z) * 60 - 240, 0};
                zone->AddComponent<BoxCollider2D>()->isTrigger = true;
            }
            s.CreateObject("icon", canvas)->AddComponent<RectTransform>();
            s.Find("icon")->AddComponent<BoxCollider2D>();
        });
        engine.scenes().LoadNow("bench");
    }
    EventSystem& events() { return engine.scene()->eventSystem(); }
};

void BM_ProcessIdle(benchmark::State& state) {
    UiWorld w;
    w.input.BeginFrame();
    for (auto _ : state) w.events().Process(w.input);
}
BENCHMARK(BM_ProcessIdle);

void BM_ProcessPointerMove(benchmark::State& state) {
    UiWorld w;
    float x = 0;
    for (auto _ : state) {
        x = x > 1270 ? 0 : x + 7;
        w.input.QueuePointer(PointerAction::Move, {x, 400});
        w.input.BeginFrame();
        w.events().Process(w.input);
    }
}
BENCHMARK(BM_ProcessPointerMove);

void BM_RaycastUIMiss(benchmark::State& state) {
    UiWorld w;
    // Below every panel: the whole tree is walked.
    for (auto _ : state) benchmark::DoNotOptimize(w.events().RaycastUI({640, 719}));
}
BENCHMARK(BM_RaycastUIMiss);

void BM_StepTriggers2D(benchmark::State& state) {
    UiWorld w;
    for (auto _ : state) w.events().StepTriggers2D();
}
BENCHMARK(BM_StepTriggers2D);

}  // namespace
