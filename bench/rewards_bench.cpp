// Hats and the album in the main scene: the album's first opening (its pictures drawn; on the
// desktop's GL only), a later opening, the pictures' memory, a hat pick, and the scene's frame
// with a hat worn and the album open.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "SceneBench.h"
#include "core/AgePlayer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "rewards/GardrobeHats.h"
#include "rewards/PhotoAlbumOfMemories.h"
#include "rewards/PolaroidAlbum.h"
#include "rooms/ChangeMenu.h"

#if defined(WUMPLE_HAS_DESKTOP)
#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/backend/gl/GlApi.h"
#endif

using namespace wumple;

namespace {

void SaveStage(bench::SceneGame& g, int stage) {
    g.prefs.SetInt("_age", stage);
    g.prefs.SetInt("FINISH_tutoial", 1);
    g.prefs.SetFloat("_hunger", 90);
}

ChangeMenu& Menu(bench::SceneGame& g) { return *g.engine->scene()->FindComponent<ChangeMenu>(); }

// The second and later openings of the memories album: its 35 slides made again.
void BM_AlbumLaterOpening(benchmark::State& state) {
    bench::SceneGame g("Wumple");
    SaveStage(g, 6);
    g.Start();
    g.Frame();
    Menu(g).PhotoIconOpen();
    Menu(g).PhotoIconClose();
    for (auto _ : state) {
        Menu(g).PhotoIconOpen();
        g.Frame();
        state.PauseTiming();
        Menu(g).PhotoIconClose();
        g.Frame();  // the old slides are freed here
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AlbumLaterOpening)->Unit(benchmark::kMicrosecond);

// A hat chosen in the stage wardrobe: the old one off, a copy of the template on the head.
void BM_HatPick(benchmark::State& state) {
    bench::SceneGame g("Wumple");
    SaveStage(g, 12);
    g.Start();
    g.Frame();
    auto* dropdown = g.engine->scene()->FindComponent<GardrobeHats>()->dropdown;
    int option = 0;
    for (auto _ : state) {
        dropdown->SetValue(option);
        state.PauseTiming();
        option = (option + 1) % GardrobeHats::kHats;
        g.Frame();  // the hat taken off is freed here
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HatPick)->Unit(benchmark::kMicrosecond);

// The whole scene's frame with a hat worn and the memories album open (`range(0)` 0), or the
// polaroid album (1).
void BM_MainSceneFrameHatAndAlbum(benchmark::State& state) {
    bench::SceneGame g("Wumple");
    if (state.range(0)) g.config.main->album = "polaroid";
    SaveStage(g, 6);
    g.Start();
    g.Frame();
    g.engine->scene()->FindComponent<GardrobeHats>()->dropdown->SetValue(3);
    Menu(g).PhotoIconOpen();
    for (int i = 0; i < 10; ++i) g.Frame();
    for (auto _ : state) g.Frame();
}
BENCHMARK(BM_MainSceneFrameHatAndAlbum)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#if defined(WUMPLE_HAS_DESKTOP)
// The first opening on the desktop: the 35 pictures drawn by GL (the GPU's work included), the
// slides made. Counters: the pictures' texture memory and their largest side.
void BM_AlbumFirstOpeningGl(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    bench::SceneGame g("Wumple");
    SaveStage(g, 6);
    platform::DesktopFrontEnd fe;
    platform::DesktopOptions o;
    o.vsync = false;
    std::string error;
    if (!fe.Open(o, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double bytes = 0, side = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.Start();
        g.engine->services().pictures = &fe.renderer();
        g.Frame();
        state.ResumeTiming();
        Menu(g).PhotoIconOpen();
        glFinish();
        state.PauseTiming();
        bytes = side = 0;
        for (const auto& p : g.engine->scene()->FindComponent<PhotoAlbumOfMemories>()->ageImages) {
            bytes += 4.0 * p->texture->width * p->texture->height;
            side = std::max(side, double(std::max(p->texture->width, p->texture->height)));
        }
        g.Stop();
        state.ResumeTiming();
    }
    state.counters["picture_MB"] = bytes / (1024 * 1024);
    state.counters["largest_px"] = side;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_AlbumFirstOpeningGl)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
#endif

}  // namespace
