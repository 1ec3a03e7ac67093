// Cost of one Save() of the file store when every one of a full save's ~300 keys changed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Log.h"

namespace {

using wumple::platform::Log;
using wumple::platform::SqlitePrefsStore;

// A save folder of its own, gone afterwards, and the ~300 keys of a full save.
struct BenchSave {
    char path[32] = "/tmp/wumple-prefs-bench-XXXXXX";
    const char* dir = mkdtemp(path);
    Log log;
    std::vector<std::string> keys;
    BenchSave() {
        for (int i = 0; i < 300; ++i) keys.push_back("pet.need." + std::to_string(i));
    }
    ~BenchSave() {
        std::error_code ec;
        if (dir) std::filesystem::remove_all(dir, ec);
    }
};

void BM_SaveThreeHundredChangedKeys(benchmark::State& state) {
    BenchSave save;
    if (!save.dir) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::vector<std::string>& keys = save.keys;
    {
        SqlitePrefsStore store(save.dir, &save.log);
        int gen = 0;
        for (int i = 0; i < 300; ++i) store.SetInt(keys[static_cast<size_t>(i)], gen);
        store.Save();
        for (auto _ : state) {
            state.PauseTiming();
            ++gen;
            // A realistic mix of the three types.
            for (size_t i = 0; i < keys.size(); ++i) {
                if (i % 3 == 0) store.SetInt(keys[i], gen);
                else if (i % 3 == 1) store.SetFloat(keys[i], static_cast<float>(gen) * 0.5f);
                else store.SetString(keys[i], "value " + std::to_string(gen));
            }
            state.ResumeTiming();
            if (!store.Save()) state.SkipWithError("save failed");
        }
    }
}
BENCHMARK(BM_SaveThreeHundredChangedKeys)->Unit(benchmark::kMillisecond);

// What a player feels is the slowest save, not the typical one: 1,000 flushes in a row of the
// keys a pause or a room change touches (the needs, the stamps, a few counters), each timed on
// its own. Reported: the median and the slowest of them (checkpoints used to land in a few).
void BM_ThousandFlushesSlowest(benchmark::State& state) {
    BenchSave save;
    if (!save.dir) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::vector<std::string>& keys = save.keys;
    std::vector<double> ms;
    {
        SqlitePrefsStore store(save.dir, &save.log);
        for (const std::string& k : keys) store.SetString(k, "a first value of some length");
        store.Save();
        int gen = 0;
        for (auto _ : state) {
            ms.clear();
            for (int n = 0; n < 1000; ++n) {
                ++gen;
                for (size_t i = 0; i < 40; ++i)
                    store.SetString(keys[(size_t(gen) * 7 + i) % keys.size()], "stamp " + std::to_string(gen));
                const auto t0 = std::chrono::steady_clock::now();
                if (!store.Save()) state.SkipWithError("save failed");
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
        state.counters["max_ms"] = ms.back();
    }
}
BENCHMARK(BM_ThousandFlushesSlowest)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
