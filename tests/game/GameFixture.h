// A headless engine with the services game components reach: an in-memory save store that notes
// the order of writes, a recording audio output and a recording vibration.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/backend/headless/RecordingAudioOutput.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/scene/TestEngine.h"
#include "platform/services/RecordingVibration.h"

namespace wumple::testing {

class NotingPrefsStore : public platform::MemoryPrefsStore {
public:
    void SetInt(std::string_view key, int value) override {
        writes.emplace_back(key);
        MemoryPrefsStore::SetInt(key, value);
    }
    bool Save() override {
        ++saves;
        return MemoryPrefsStore::Save();
    }
    std::vector<std::string> writes;  // keys in the order they were written
    int saves = 0;
};

struct GameFixture : ::testing::Test {
    NotingPrefsStore prefs;
    platform::RecordingAudioOutput audio;  // outlives the engine, whose teardown stops the sources
    platform::RecordingVibration vibration;
    platform::testing::TestEngine t;

    GameFixture() {
        t.dt = 0.125;  // exact in binary: waits end on frame boundaries
        audio.SetTime(&t.engine.time());
        t.services.audio = &audio;
        t.services.prefs = &prefs;
        t.services.vibration = &vibration;
    }

    static platform::AudioClipPtr Clip(const std::string& name, float seconds = 0.25f) {
        return std::make_shared<platform::AudioClip>(name, 8, std::vector<float>(std::size_t(seconds * 8), 0.0f));
    }
    void Seconds(double s) { t.Frames(int(s / t.dt + 0.5)); }

    // What was heard since the last call: "play X", "shot X" (one-shot) or "stop X" per record.
    std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const auto& r : audio.TakeRecords()) {
            using K = platform::SoundRecord::Kind;
            out.push_back((r.kind == K::Play ? "play " : r.kind == K::OneShot ? "shot " : "stop ") + r.clip);
        }
        return out;
    }
};

}  // namespace wumple::testing
