// Cost of one Save() of the file store when every one of a full save's ~300 keys changed.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Log.h"

namespace {

using wumple::platform::Log;
using wumple::platform::SqlitePrefsStore;

void BM_SaveThreeHundredChangedKeys(benchmark::State& state) {
    char tmpl[] = "/tmp/wumple-prefs-bench-XXXXXX";
    const char* dir = mkdtemp(tmpl);
    if (!dir) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    Log log;
    std::vector<std::string> keys;
    for (int i = 0; i < 300; ++i) keys.push_back("pet.need." + std::to_string(i));
    {
        SqlitePrefsStore store(dir, &log);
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
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SaveThreeHundredChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
