#include "app/DesktopMain.h"

#include <atomic>
#include <chrono>
#include <future>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/App.h"
#include "app/ScriptRunner.h"
#include "platform/audio/ClipBaker.h"
#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/backend/desktop/MixerAudioOutput.h"
#include "platform/backend/gl/UiDrawer.h"
#include "platform/runtime/Engine.h"

namespace wumple::app {

using namespace wumple::platform;

namespace {

// WUMPLE_TIMINGS=1 prints when the start-up's milestones were reached (bench/first_frame.sh),
// counted from here; WUMPLE_TIMINGS=<nanoseconds since the epoch> counts from that moment, so a
// launcher that notes when it started the process gets the whole cold start.
class StartTimings {
public:
    StartTimings() {
        const char* v = std::getenv("WUMPLE_TIMINGS");
        on_ = v != nullptr;
        start_ = std::chrono::system_clock::now();
        if (!v) return;
        char* end = nullptr;
        const long long ns = std::strtoll(v, &end, 10);
        if (end && *end == '\0' && ns > 1'000'000'000'000'000'000LL)
            start_ = std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(ns)));
    }
    void Mark(const char* what) {
        if (!on_ || done_) return;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::system_clock::now() - start_).count();
        std::fprintf(stderr, "timing: %s %.1f ms\n", what, ms);
    }
    void Finish() { done_ = true; }

private:
    bool on_;
    bool done_ = false;
    std::chrono::system_clock::time_point start_;
};

}  // namespace

// WUMPLE_FRAME_REPORT=1 prints what the frames cost when the window closes (bench/fps.sh).
void ReportFrames(DesktopFrontEnd& front) {
    if (!std::getenv("WUMPLE_FRAME_REPORT")) return;
    const FrameStats& f = front.frameStats();
    const double median = f.DrawPercentile(0.5);
    std::fprintf(stderr,
                 "frames: %lld; drawing median %.1f ms (%.0f fps), p90 %.1f ms, p99 %.1f ms; between frames median "
                 "%.1f ms; 3D scale %.2f at the end; %.0f %% of the 3D drawn again\n",
                 static_cast<long long>(f.frames()), median, median > 0 ? 1000.0 / median : 0.0, f.DrawPercentile(0.9),
                 f.DrawPercentile(0.99), f.IntervalPercentile(0.5), double(front.resolution().scale()),
                 front.averageRedrawn() * 100.0);
}

int DesktopMain(const AppOptions& options) {
    StartTimings timings;
    // Before the app, so it outlives the mixer that hurries clips through it.
    ClipBaker baker(ClipBaker::UsableThreads());
    DesktopFrontEnd front;
    // A script or a screenshot run keeps its device clock in step with the frames it runs.
    bool scripted = !options.scriptFile.empty() || !options.screenshot.empty();
    App app(options, scripted);
    MixerAudioOutput* mixer = nullptr;
    // The first start's mixer opens once the room is on screen: the device's start-up is not
    // what the player waits for, and the sounds asked for meanwhile wait in it.
    bool openAudioAtOnce = false;
    app.SetAudioFactory([&]() -> std::unique_ptr<AudioOutput> {
        auto out = std::make_unique<MixerAudioOutput>(&app.log());
        out->SetBaker(&baker);
        if (openAudioAtOnce) out->Open();
        mixer = out.get();
        return out;
    });
    // The album's pictures are drawn by the window's renderer (on this thread, when an album
    // first opens).
    app.SetPictureRenderer(&front.renderer());

    // The pictures and the scene are made on another thread while this one opens the window
    // and shows the loading screen: on two cores the two halves of the start-up overlap. The
    // sounds wait: each is made when first heard, on the baker's threads (the voice starts a
    // frame or so later), so the many never heard in a session cost neither time nor memory.
    // The scene build touches no window, GL or SDL state.
    std::atomic<float> progress{0};
    std::shared_ptr<GameAssets> made;
    std::string startError;
    auto started = std::async(std::launch::async, [&] {
        made = std::make_shared<GameAssets>(&progress);
        app.SetAssets(made);
        progress.store(0.5f);
        const bool ok = app.Start(startError);
        progress.store(1);
        return ok;
    });

    DesktopOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    std::string error;
    if (!front.Open(windowOptions, error)) {
        std::fprintf(stderr, "wumple: %s\n", error.c_str());
        started.wait();
        return 1;
    }
    UiDrawer drawer(front.ui());
    front.drawUi = [&](Scene& s, int w, int h) { drawer.Draw(s, w, h); };
    // Our meshes are wound counter-clockwise. A screenshot run keeps only its last frame.
    front.renderer().cullBackFaces = true;
    front.captureFrames = false;
    front.mousePointer = options.screenshot.empty();
    // WUMPLE_REDRAW_ALL=1 draws every frame whole (a check on the frames kept from one to the next).
    front.redrawAll = std::getenv("WUMPLE_REDRAW_ALL") != nullptr;
    front.frameBudgetMs = 1000.0 / options.fps;
    // A screenshot is compared with others: unless told, it is drawn at the full scale.
    front.resolution().Fix(options.renderScale > 0 ? options.renderScale : options.screenshot.empty() ? 0.0f : 1.0f);

    DesktopFrontEnd::LoadingLook look;
    look.background = Color::Hex(0xffe9ef);
    look.track = Color::Hex(0x6b4a3b, 0.85f);
    look.fill = Color::Hex(0xff86ab);
    look.titleColor = Color::Hex(0xd9587f);
    look.title = "Wumple";
    timings.Mark("window open");
    front.RenderLoading(progress.load(), look);
    timings.Mark("loading screen shown");
    // While the scene is made, the bar moves every 16 ms and the time between goes on readying
    // what the room's first frame draws with (each piece is a few milliseconds).
    auto nextBar = std::chrono::steady_clock::now() + std::chrono::milliseconds(16);
    while (started.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() >= nextBar) {
            front.RenderLoading(progress.load(), look);
            nextBar = std::chrono::steady_clock::now() + std::chrono::milliseconds(16);
        }
        if (!front.WarmUp()) started.wait_until(nextBar);
    }
    if (!started.get()) {
        std::fprintf(stderr, "wumple: %s\n", startError.c_str());
        return app.configError() ? 2 : 1;
    }
    timings.Mark("scene built");
    openAudioAtOnce = true;

    bool roomShown = false;
    auto firstFrameShown = [&] {
        if (roomShown) return;
        roomShown = true;
        timings.Mark("first frame of the room");
        timings.Finish();
        if (mixer) mixer->Open();
    };
    auto attach = [&] {
        front.SetPrefs(&app.prefs());
        front.SetAudio(mixer);
        front.SetNotices(&app.notices());
        app.engine().screen().width = options.windowWidth;
        app.engine().screen().height = options.windowHeight;
    };
    attach();

    int rc = 0;
    if (!options.scriptFile.empty()) {
        std::ifstream file;
        std::istream* in = &std::cin;
        if (options.scriptFile != "-") {
            file.open(options.scriptFile);
            if (!file) {
                std::fprintf(stderr, "error: cannot read script '%s'\n", options.scriptFile.c_str());
                app.Shutdown();
                return 2;
            }
            in = &file;
        }
        ScriptRunner runner(app, std::cout);
        rc = runner.Run(*in);
        if (rc != 0) std::fprintf(stderr, "error: %s\n", runner.error().c_str());
        if (!app.running()) return rc;
        // A script that says `quit` ends the game, screenshot or not.
        if (runner.quitRequested() && options.screenshot.empty()) {
            app.Shutdown();
            return rc;
        }
        attach();  // a restart in the script made new services
    }

    if (!options.screenshot.empty()) {
        int frames = std::max(1, options.frames);
        for (int i = 0; i < frames && app.running(); ++i) {
            front.captureFrames = i + 1 == frames;
            front.PumpEvents(app.engine());
            app.Frame(options.dt);
            if (!roomShown) timings.Mark("first room frame's logic done");
            front.Render(app.engine());
            firstFrameShown();
        }
        ReportFrames(front);
        if (!front.SaveScreenshot(options.screenshot, error)) {
            std::fprintf(stderr, "wumple: %s\n", error.c_str());
            rc = 1;
        }
        app.Shutdown();
        return rc;
    }

    if (rc != 0) {
        app.Shutdown();
        return rc;
    }
    using Clock = std::chrono::steady_clock;
    // Frames are paced by a deadline, never by spinning: vsync may hold them to the display, and
    // where it does nothing (a virtual display, a driver without it) the sleep does.
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / options.fps));
    // Behind other windows the pet still shows, at a rate that costs little.
    const auto unfocusedFrame = std::max<Clock::duration>(frame, std::chrono::milliseconds(100));
    auto last = Clock::now();
    auto next = last;
    while (app.running() && front.PumpEvents(app.engine())) {
        if (front.minimized()) {
            // Paused: no frames, no drawing; sleep until the window comes back (or a quit).
            front.WaitForEvent(500);
            last = next = Clock::now();
            continue;
        }
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A long stall (a dragged window, a breakpoint) is not game time.
        app.Frame(std::min(dt, 0.1));
        front.Render(app.engine());
        firstFrameShown();
        if (!front.focused()) {
            // A click or a key wakes it at once.
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(unfocusedFrame - (Clock::now() - now));
            front.WaitForEvent(static_cast<int>(std::max<int64_t>(0, rest.count())));
            next = Clock::now();
        } else {
            next += frame;
            const auto after = Clock::now();
            // A frame that ran long starts the count again rather than rushing to catch up.
            if (next < after) next = after;
            else std::this_thread::sleep_until(next);
        }
    }
    ReportFrames(front);
    app.Shutdown();
    return 0;
}

}  // namespace wumple::app
