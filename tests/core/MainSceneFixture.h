// The real main scene (or, with sceneName set, another of the game's scenes) on a headless
// engine: a save that outlives restarts (in memory, or an SQLite file reopened at every start),
// a device clock that only moves when told, recorded analytics and vibration, and real frames.
#pragma once

#include <memory>
#include <string>

#include "core/AgeFloat.h"
#include "core/AgePlayer.h"
#include "core/TimeGame.h"
#include "core/Wumple.h"
#include "platform/backend/headless/RecordingAudioOutput.h"
#include "platform/clock/ManualClock.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingVibration.h"
#include "platform/services/Tweener.h"
#include "scenes/MainScene.h"
#include "scenes/SceneRegistry.h"
#include "tutorial/TutorialWumple.h"

namespace wumple::testing {

using namespace wumple::platform;

inline const DateTime kMorning{2024, 5, 1, 10, 0, 0};

struct MainGame {
    Log log;
    ManualClock clock{kMorning};
    RecordingAnalytics analytics;
    RecordingVibration vibration;
    RecordingAudioOutput audio;
    GameConfig config;
    std::string sqliteDir;  // set: the save is an SQLite file in this directory
    std::unique_ptr<PrefsStore> prefs;
    Services services;
    std::unique_ptr<Engine> engine;
    double dt = 1.0 / 60.0;
    bool devMode = false;
    std::string sceneName = "Wumple";
    Tweener tweener;
    // Outside services a test records; none unless set before Start.
    Notifications* notifications = nullptr;
    SocialSdk* social = nullptr;
    ReviewService* review = nullptr;
    RewardedAdNetwork* ads = nullptr;

    MainGame() {
        log.SetMinimumLevel(Log::Level::Error);
        config.main = ShippedTuning();
        config.creature = ShippedCreatureTuning();
        // Synthesizing the sounds once per test program keeps the scene tests quick.
        static const std::shared_ptr<GameAssets> shared = std::make_shared<GameAssets>();
        config.assets = shared;
        prefs = std::make_unique<MemoryPrefsStore>();
    }
    ~MainGame() { Stop(); }

    // Builds the scene on the current save; nothing has run but Awake and OnEnable.
    Scene& Start() {
        if (!sqliteDir.empty()) {
            prefs.reset();
            prefs = std::make_unique<SqlitePrefsStore>(sqliteDir, &log);
        }
        services = Services{};
        services.log = &log;
        services.prefs = prefs.get();
        services.clock = &clock;
        services.analytics = &analytics;
        services.vibration = &vibration;
        services.audio = &audio;
        services.devMode = devMode;
        services.tweener = &tweener;
        services.notifications = notifications;
        services.social = social;
        services.review = review;
        services.ads = ads;
        engine = std::make_unique<Engine>(services);
        RegisterScenes(engine->scenes(), config);
        audio.SetTime(&engine->time());
        engine->scenes().LoadNow(sceneName);
        return *engine->scene();
    }
    // Quits as the player closing the game does: every save hook runs.
    void Stop() {
        if (!engine) return;
        engine->Quit();
        engine.reset();
    }
    // Closes the game, lets `seconds` of wall-clock time pass, and starts it again.
    Scene& Restart(int64_t seconds) {
        Stop();
        clock.Advance(seconds);
        return Start();
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Tick(dt);
    }
    void Seconds(double s) { Frames(static_cast<int>(s / dt + 0.5)); }
    // A tap at a screen point: pressed in one frame, released in the next.
    void Tap(Vec2 p) {
        engine->input().QueuePointer(PointerAction::Down, p);
        Frames(1);
        engine->input().QueuePointer(PointerAction::Up, p);
        Frames(1);
    }
    // Clips played since the last call, by name.
    std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (auto& r : audio.TakeRecords())
            if (r.kind != SoundRecord::Kind::Stop) out.push_back(r.clip);
        return out;
    }
    // Game time stands still from the next frame on (frames still run).
    void Freeze() { engine->time().timeScale = 0; }

    Scene& scene() { return *engine->scene(); }
    template <class T>
    T& Get() {
        T* c = scene().FindComponent<T>();
        EXPECT_NE(c, nullptr) << T::kTypeName;
        return *c;
    }
    Wumple& pet() { return Get<Wumple>(); }
    AgePlayer& age() { return Get<AgePlayer>(); }

    // A save of a pet at `stage`, with needs and the tutorial as given, written `secondsAgo` ago.
    void SaveStage(int stage, float need = 80, bool tutorialFinished = true) {
        prefs->SetInt("_age", stage);
        prefs->SetFloat("ageFloat", 0);
        for (const char* key : {"_hunger", "_happiness", "_toilet", "_sleep", "_sick"}) prefs->SetFloat(key, need);
        prefs->SetInt("FINISH_tutoial", tutorialFinished ? 1 : 0);
        const std::string now = clock.Now().ToString();
        for (const char* key : {"LastTime", "LastTimeParametrs", "LastTimeFloat"}) prefs->SetString(key, now);
    }
};

}  // namespace wumple::testing
