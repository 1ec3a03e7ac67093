// One game process: the save directory and its lock, the store, the services, the engine and the
// device clock. A restart tears everything down but the device clock and starts it again on the
// same save, as when the player closes the game and comes back.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/ScriptHost.h"
#include "platform/clock/SimulatedClock.h"
#include "platform/clock/SystemClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Notices.h"
#include "scenes/SceneRegistry.h"

namespace wumple::platform {
class AudioOutput;
class PictureRenderer;
}

namespace wumple::app {

class App : public ScriptHost {
public:
    // simulatedClock: the device clock advances with the frames (scripts, tests) instead of the
    // real clock.
    App(AppOptions options, bool simulatedClock);
    ~App() override;

    // Opens the save and starts the first scene; false with a one-line message on failure.
    bool Start(std::string& error);
    // Delivers quit (every save hook runs), flushes and tears down. Safe to call twice.
    void Shutdown();
    bool running() const { return static_cast<bool>(run_); }
    // The last Start failed on the tuning values (the game exits 2 then).
    bool configError() const { return configError_; }

    // The desktop front end plugs its mixer in; the recorder still sees every sound.
    void SetAudioFactory(std::function<std::unique_ptr<platform::AudioOutput>()> factory);
    // What draws pictures into textures (the window's renderer); every start hands it on.
    void SetPictureRenderer(platform::PictureRenderer* pictures) { pictures_ = pictures; }
    // Assets made before Start (the desktop makes them behind its loading screen); without them
    // Start makes its own.
    void SetAssets(std::shared_ptr<GameAssets> assets) { preparedAssets_ = std::move(assets); }

    platform::Log& log() { return log_; }
    // Outlives restarts: a message about the save stays until the player dismisses it.
    platform::Notices& notices() { return notices_; }
    const AppOptions& options() const { return options_; }
    const std::string& saveDir() const { return saveDir_; }
    platform::Clock& deviceClock();

    // ScriptHost
    platform::Engine& engine() override;
    platform::PrefsStore& prefs() override;
    double frameTime() const override { return options_.dt; }
    void RunFrames(int64_t n) override;
    bool ShiftClock(int64_t seconds, std::string& error) override;
    bool Restart(int64_t seconds, std::string& error) override;
    void Quit() override { Shutdown(); }
    std::vector<std::string> TakeAnalytics() override;
    std::vector<std::string> TakeNotifications() override;
    std::vector<std::string> TakeSounds() override;

    // One frame of dt seconds of real time (the device clock follows when simulated).
    void Frame(double dt);

private:
    bool ClockMoveAllowed(int64_t seconds, std::string& error) const;
    struct Run;
    AppOptions options_;
    bool simulated_;
    platform::Log log_;
    platform::Notices notices_{&log_};
    platform::SimulatedClock simClock_;
    platform::SystemClock systemClock_;
    std::string saveDir_;
    GameConfig config_;
    bool configLoaded_ = false;
    bool configError_ = false;
    std::function<std::unique_ptr<platform::AudioOutput>()> audioFactory_;
    platform::PictureRenderer* pictures_ = nullptr;
    std::unique_ptr<Run> run_;
    std::shared_ptr<GameAssets> preparedAssets_;
};

}  // namespace wumple::app
