/*
 * Builds one run of the game, steps it frame by frame and tears it down again. Start assembles a
 * Run in a local variable and hands it to run_ only once the first scene has loaded, so a set run_
 * means a fully started game. Options, log, notices, clocks and tuning belong to App itself and
 * carry over from one run to the next. Frame, engine, prefs and the Take methods read run_
 * unchecked and need a successful Start first.
 */
#include "app/App.h"

#include <ctime>

#include "platform/audio/TeeAudioOutput.h"
#include "platform/backend/headless/RecordingAudioOutput.h"
#include "app/SaveBackend.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "platform/services/LogVibration.h"
#include "platform/services/NoAdNetwork.h"
#include "platform/services/NullSocialSdk.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingReviewService.h"
#include "platform/services/TeeAnalytics.h"
#include "platform/services/Tweener.h"
#include "platform/services/VideoLibrary.h"

namespace wumple::app {

using namespace wumple::platform;

// Everything that lives for one start of the game, in the order it must be built.
struct App::Run {
    // Members are destroyed in reverse order: the engine goes first, while the services it was
    // given still exist, and the save goes last.
    std::unique_ptr<SaveBackend> save;
    RecordingAudioOutput recorder;
    std::unique_ptr<AudioOutput> device;  // the desktop mixer, if any
    std::unique_ptr<TeeAudioOutput> tee;
    RecordingAnalytics analyticsRecord;
    std::unique_ptr<TeeAnalytics> analytics;
    std::unique_ptr<LogVibration> vibration;
    std::unique_ptr<NullSocialSdk> social;
    RecordingReviewService review;
    std::unique_ptr<NoAdNetwork> ads;
    Tweener tweener;
    VideoLibrary video;
    Random random;
    Services services;
    std::unique_ptr<Engine> engine;
};

// options_ is declared before systemClock_, so it is already filled when clockOffset is read; the
// parameter itself has been moved from by then.
App::App(AppOptions options, bool simulatedClock)
    : options_(std::move(options)), simulated_(simulatedClock), systemClock_(options_.clockOffset) {
    // A simulated clock starts at the real local time (plus the QA offset).
    simClock_.Set(systemClock_.Now());
    simClock_.SetZoneOffset(systemClock_.ZoneOffset());
    for (const std::string& w : options_.warnings) notices_.Post(w);
}

App::~App() { Shutdown(); }

Clock& App::deviceClock() {
    if (simulated_) return simClock_;
    return systemClock_;
}

void App::SetAudioFactory(std::function<std::unique_ptr<AudioOutput>()> factory) {
    audioFactory_ = std::move(factory);
}

bool App::Start(std::string& error) {
    if (run_) return true;
    // Loaded once per App, so a restart keeps the same tuning and assets; after a failed load the
    // next Start tries again.
    if (!configLoaded_) {
        // Tuning that does not check out stops the game before anything runs.
        if (!LoadGameConfig(options_.tuningFile, config_, error)) {
            configError_ = true;
            return false;
        }
        config_.assets = preparedAssets_ ? preparedAssets_ : std::make_shared<GameAssets>();
        configLoaded_ = true;
    }
    auto run = std::make_unique<Run>();
    run->save = MakeSaveBackend(options_, deviceClock(), log_, notices_);
    // The store, analytics and notifications wired up below are created by Open, so it must
    // succeed first.
    if (!run->save->Open(error)) return false;
    saveDir_ = run->save->where();
    if (audioFactory_) run->device = audioFactory_();
    AudioOutput* audio = &run->recorder;
    if (run->device) {
        run->tee = std::make_unique<TeeAudioOutput>(run->device.get(), &run->recorder);
        audio = run->tee.get();
    }
    run->analytics = std::make_unique<TeeAnalytics>(
        std::vector<Analytics*>{&run->save->analytics(), &run->analyticsRecord});
    run->vibration = std::make_unique<LogVibration>(&log_);
    run->social = std::make_unique<NullSocialSdk>(&log_);
    run->ads = std::make_unique<NoAdNetwork>(&log_);
    // No store app on this machine: no review flow can start.
    run->review.requestSucceeds = false;
    // A given seed is set anew at each start, so a restart begins the same number sequence again;
    // otherwise the current time is the seed.
    run->random.Seed(options_.seedGiven ? options_.seed : static_cast<uint64_t>(std::time(nullptr)));

    Services& s = run->services;
    s.log = &log_;
    s.notices = &notices_;
    s.prefs = &run->save->prefs();
    s.clock = &deviceClock();
    s.random = &run->random;
    s.audio = audio;
    s.vibration = run->vibration.get();
    s.analytics = run->analytics.get();
    s.notifications = &run->save->notifications();
    s.social = run->social.get();
    s.review = &run->review;
    s.ads = run->ads.get();
    s.tweener = &run->tweener;
    s.video = &run->video;
    s.devMode = options_.dev;
    s.pictures = pictures_;
    run->engine = std::make_unique<Engine>(s);
    run->recorder.SetTime(&run->engine->time());
    run->engine->screen().width = options_.windowWidth;
    run->engine->screen().height = options_.windowHeight;

    RegisterScenes(run->engine->scenes(), config_);
    if (!run->engine->scenes().LoadNow(options_.scene)) {
        std::string names;
        for (auto& n : run->engine->scenes().Names()) names += (names.empty() ? "" : ", ") + n;
        error = "no scene named '" + options_.scene + "' (scenes: " + names + ")";
        return false;
    }
    // Run lives on the heap, so the raw pointers in Services stay valid when ownership moves.
    run_ = std::move(run);
    return true;
}

void App::Shutdown() {
    if (!run_) return;
    // Quit comes first because the save hooks still change what is in memory; Save and Flush then
    // write out what they left.
    run_->engine->Quit();
    // Whatever the components did, what is in memory reaches the disk.
    run_->save->prefs().Save();
    run_->analytics->Flush();
    run_->engine.reset();
    run_.reset();
}

Engine& App::engine() { return *run_->engine; }
PrefsStore& App::prefs() { return run_->save->prefs(); }

void App::Frame(double dt) {
    // The clock moves before the tick, so components see the time at the frame's end.
    if (simulated_) simClock_.Advance(dt);
    run_->engine->Tick(dt);
    run_->review.Step();
}

void App::RunFrames(int64_t n) {
    for (int64_t i = 0; i < n && run_; ++i) Frame(options_.dt);
}

bool App::ClockMoveAllowed(int64_t seconds, std::string& error) const {
    // The offset so far is within the bound, so the sum is only taken once the move is too.
    const int64_t max = kMaxClockShiftSeconds;
    // Testing seconds alone first keeps a huge value from overflowing the sum. With the offset
    // already at max, a move of 1 is refused and -1 is allowed.
    if (seconds >= -max && seconds <= max && options_.clockOffset + seconds >= -max &&
        options_.clockOffset + seconds <= max)
        return true;
    error = "moving the clock " + std::to_string(seconds) + " s would put it more than 100 years (" +
            std::to_string(max) + " s) from the real time";
    return false;
}

bool App::ShiftClock(int64_t seconds, std::string& error) {
    if (!ClockMoveAllowed(seconds, error)) return false;
    // The offset from the real time in all, for both clocks.
    options_.clockOffset += seconds;
    // simClock_ keeps its own time and moves by the step; systemClock_ takes the total. From an
    // offset of 100, a shift of 50 means Shift(50) or SetOffset(150).
    if (simulated_) {
        simClock_.Shift(seconds);
    } else {
        systemClock_.SetOffset(options_.clockOffset);
    }
    return true;
}

bool App::Restart(int64_t seconds, std::string& error) {
    // Checked before Shutdown, so a refused move leaves the game running. The shift falls between
    // the runs: the old one saves at the old time, the new one loads at the new time. If Start
    // fails, no run is left.
    if (!ClockMoveAllowed(seconds, error)) return false;
    Shutdown();
    ShiftClock(seconds, error);
    return Start(error);
}

std::vector<std::string> App::TakeAnalytics() { return run_->analyticsRecord.TakeEvents(); }

std::vector<std::string> App::TakeNotifications() { return run_->save->TakeNotificationEvents(); }

std::vector<std::string> App::TakeSounds() {
    std::vector<std::string> out;
    for (auto& r : run_->recorder.TakeRecords()) out.push_back(r.ToString());
    return out;
}

}  // namespace wumple::app
