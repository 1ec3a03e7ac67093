// Cost of generating the procedural content on first use: the whole sound bank, the icon
// atlas, wallpapers and the pig's meshes.
#include <benchmark/benchmark.h>

#include "content/meshes/MeshFactory.h"
#include "content/sound/SoundBank.h"
#include "content/sprites/IconPainter.h"
#include "content/textures/TexturePatterns.h"

using namespace wumple::content;

// Times the building of generated content: sounds, an icon atlas, textures and meshes. Each
// benchmark does its building inside the timed loop, with sound banks and mesh factories created
// anew on every pass, and hands each result to DoNotOptimize so the compiler cannot discard the
// work. The benchmarks share no state.
static void BM_SoundBankAll(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank bank;
        for (const std::string& n : SoundBank::Names()) benchmark::DoNotOptimize(bank.Get(n));
    }
}
BENCHMARK(BM_SoundBankAll)->Unit(benchmark::kMillisecond);

static void BM_SoundBankEffectsOnly(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank bank;
        // rfind from position 0 can match only at the start, so this is a prefix test: "MusicA"
        // gives 0 and is skipped, while "AMusic" gives npos and is built.
        for (const std::string& n : SoundBank::Names())
            if (n.rfind("Music", 0) != 0) benchmark::DoNotOptimize(bank.Get(n));
    }
}
BENCHMARK(BM_SoundBankEffectsOnly)->Unit(benchmark::kMillisecond);

static void BM_IconAtlas(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(IconPainter::BuildAtlas(int(state.range(0))));
}
BENCHMARK(BM_IconAtlas)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

static void BM_WallpapersAndEgg(benchmark::State& state) {
    using TP = TexturePatterns;
    // Both colours are made before the loop, so only the pattern calls are timed.
    const auto a = wumple::platform::Color::Hex(0xfde2ea), b = wumple::platform::Color::Hex(0x9c6a3e);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TP::Stripes(a, b));
        benchmark::DoNotOptimize(TP::Dots(a, b));
        benchmark::DoNotOptimize(TP::Checks(a, b));
        benchmark::DoNotOptimize(TP::WoodPlanks(a, b));
        benchmark::DoNotOptimize(TP::Tiles(a, b));
        benchmark::DoNotOptimize(TP::Gradient(a, b));
        benchmark::DoNotOptimize(TP::EggShell(a, b, 3));
    }
}
BENCHMARK(BM_WallpapersAndEgg)->Unit(benchmark::kMillisecond);

static void BM_Meshes(benchmark::State& state) {
    for (auto _ : state) {
        // A new factory per pass keeps meshes held by an earlier one from shortening the work.
        MeshFactory f;
        benchmark::DoNotOptimize(f.Sphere());
        benchmark::DoNotOptimize(f.Box({1, 1, 1}, 0.1f));
        benchmark::DoNotOptimize(f.Capsule());
        benchmark::DoNotOptimize(f.Torus());
        benchmark::DoNotOptimize(f.Egg());
    }
}
BENCHMARK(BM_Meshes)->Unit(benchmark::kMicrosecond);
