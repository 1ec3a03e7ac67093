// Desktop renderer figures: frames per second of a busy room (200 meshes of ~3000 triangles at
// 1280x720, vsync off) and the cold start to the first frame (SDL, GL, ImGui, font atlas).
// Runs on whatever GL the machine has; without a display it uses SDL's offscreen driver.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/backend/gl/GlApi.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"

namespace {

using namespace wumple::platform;

void PickDriver() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// UV sphere: segments * rings * 2 triangles.
MeshPtr Sphere(int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            float th = float(r) / float(rings) * kPi, ph = float(s) / float(segments) * 2 * kPi;
            Vec3 n{std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)};
            m->positions.push_back(n * 0.5f);
            m->normals.push_back(n);
            m->uvs.push_back({float(s) / float(segments), float(r) / float(rings)});
        }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            uint32_t a = uint32_t(r * (segments + 1) + s), b = a + uint32_t(segments) + 1;
            for (uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) m->indices.push_back(i);
        }
    m->RecalculateBounds();
    return m;
}

void BuildRoom(Scene& s, int count, int segments = 48) {
    GameObject* cam = s.CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->transform().localPosition = {0, 6, -14};
    cam->transform().localRotation = Quat::LookRotation(Vec3{0, -0.35f, 1});
    cam->AddComponent<Camera>();
    s.CreateObject("Sun")->AddComponent<Light>()->gameObject()->transform().localRotation =
        Quat::LookRotation(Vec3{-0.4f, -0.7f, 0.6f});
    // Two meshes shared by everything, as furniture shares its meshes in the game.
    MeshPtr meshes[2] = {Sphere(segments, segments * 2 / 3), Sphere(segments * 5 / 6, segments * 3 / 4)};
    for (int i = 0; i < count; ++i) {
        GameObject* o = s.CreateObject("Thing" + std::to_string(i));
        o->transform().localPosition = {float(i % 20) - 9.5f, 0.5f + float(i / 100), float((i / 20) % 5) * 2.0f};
        o->transform().localScale = {0.9f, 0.9f, 0.9f};
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = meshes[i % 2];
        r->sharedMaterial = std::make_shared<Material>();
        r->sharedMaterial->color = Color(0.5f + 0.5f * std::sin(float(i)), 0.6f, 0.8f);
        r->sharedMaterial->transparent = i % 25 == 0;
        if (r->sharedMaterial->transparent) r->sharedMaterial->color.a = 0.5f;
    }
}

struct Rig {
    Log log;
    Services services;
    Engine engine{services};
    DesktopFrontEnd fe;
    Rig() { services.log = &log; }
};

// Argument: sphere segments (48: ~3000 triangles a mesh; 8: under 100, to show our own overhead).
void BM_DesktopRender200Meshes720p(benchmark::State& state) {
    PickDriver();
    Rig rig;
    const int segments = int(state.range(0));
    rig.engine.scenes().Register("Room", [segments](Scene& s) { BuildRoom(s, 200, segments); });
    rig.engine.scenes().LoadNow("Room");
    DesktopOptions o;
    o.width = 1280;
    o.height = 720;
    o.vsync = false;
    std::string error;
    if (!rig.fe.Open(o, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    rig.fe.drawUi = [](Scene&, int, int) {};
    for (int i = 0; i < 3; ++i) rig.fe.Render(rig.engine);  // uploads happen here
    std::size_t triangles = 0;
    for (auto* r : rig.engine.scene()->FindComponents<MeshRenderer>()) triangles += r->mesh->indices.size() / 3;
    for (auto _ : state) {
        rig.fe.PumpEvents(rig.engine);
        rig.engine.Tick(1.0 / 60.0);
        rig.fe.Render(rig.engine);
        glFinish();  // count the GPU's work, not just the queueing
    }
    const RenderStats& st = rig.fe.renderer().stats();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = st.opaqueDraws + st.transparentDraws;
    state.counters["triangles"] = double(triangles);
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_DesktopRender200Meshes720p)->Arg(48)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

void BM_DesktopColdStartToFirstFrame(benchmark::State& state) {
    PickDriver();
    for (auto _ : state) {
        Rig rig;
        rig.engine.scenes().Register("Room", [](Scene& s) { BuildRoom(s, 1); });
        rig.engine.scenes().LoadNow("Room");
        DesktopOptions o;
        o.vsync = false;
        std::string error;
        if (!rig.fe.Open(o, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        rig.fe.drawUi = [](Scene&, int, int) {};  // the game always draws UI, so the atlas is built
        rig.fe.Render(rig.engine);
        glFinish();
        rig.fe.Close();
    }
}
BENCHMARK(BM_DesktopColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
