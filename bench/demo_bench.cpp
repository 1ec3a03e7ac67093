// The demo room as the player sees it: frames per second at 1280x720 with vsync off (3D, UI
// drawer and all), and the cold start from nothing to its first frame on the screen.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/backend/gl/GlApi.h"
#include "platform/backend/gl/UiDrawer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "scenes/SceneRegistry.h"

namespace {

using namespace wumple::platform;

void PickDriver() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

struct DemoRig {
    Log log;
    Services services;
    Engine engine{services};
    DesktopFrontEnd fe;
    UiDrawer drawer{fe.ui()};
    DemoRig() {
        services.log = &log;
        wumple::RegisterScenes(engine.scenes(), wumple::GameConfig{});
    }
    bool Open(std::string& error) {
        DesktopOptions o;
        o.width = 1280;
        o.height = 720;
        o.vsync = false;
        if (!fe.Open(o, error)) return false;
        fe.drawUi = [this](Scene& s, int w, int h) { drawer.Draw(s, w, h); };
        engine.screen().width = 1280;
        engine.screen().height = 720;
        return engine.scenes().LoadNow("Demo");
    }
    void Frame() {
        fe.PumpEvents(engine);
        engine.Tick(1.0 / 60.0);
        fe.Render(engine);
    }
};

void BM_DemoSceneFrame720p(benchmark::State& state) {
    PickDriver();
    DemoRig rig;
    std::string error;
    if (!rig.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // As the game runs interactively: straight into the window, back faces culled.
    rig.fe.captureFrames = false;
    rig.fe.renderer().cullBackFaces = state.range(0) != 0;
    // The 3D pass at a fixed scale, in hundredths, so runs compare.
    rig.fe.resolution().Fix(float(state.range(1)) / 100.0f);
    for (int i = 0; i < 10; ++i) rig.Frame();  // uploads and the font atlas happen here
    for (auto _ : state) {
        rig.Frame();
        glFinish();  // count the GPU's work, not just the queueing
    }
    const RenderStats& st = rig.fe.renderer().stats();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = st.opaqueDraws + st.transparentDraws;
    state.counters["ui"] = rig.drawer.drawnLastFrame();
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_DemoSceneFrame720p)
    ->ArgNames({"cull", "scale"})
    ->Args({0, 100})
    ->Args({1, 100})
    ->Args({1, 60})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

// Window, GL, ImGui, the scene (meshes, textures, icon atlas, sounds) and the first frame drawn.
void BM_DemoColdStartToFirstFrame(benchmark::State& state) {
    PickDriver();
    for (auto _ : state) {
        DemoRig rig;
        std::string error;
        if (!rig.Open(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        rig.Frame();
        glFinish();
        rig.fe.Close();
    }
}
BENCHMARK(BM_DemoColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
