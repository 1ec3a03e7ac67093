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
#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/backend/desktop/MixerAudioOutput.h"
#include "platform/backend/gl/UiDrawer.h"
#include "platform/runtime/Engine.h"

namespace wumple::app {

using namespace wumple::platform;

namespace {

// WUMPLE_TIMINGS=1 prints when the start-up's milestones were reached (bench/first_frame.sh).
class StartTimings {
public:
    StartTimings() : on_(std::getenv("WUMPLE_TIMINGS") != nullptr), start_(std::chrono::steady_clock::now()) {}
    void Mark(const char* what) {
        if (!on_ || done_) return;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
        std::fprintf(stderr, "timing: %s %.1f ms\n", what, ms);
    }
    void Finish() { done_ = true; }

private:
    bool on_;
    bool done_ = false;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

int DesktopMain(const AppOptions& options) {
    StartTimings timings;
    DesktopFrontEnd front;
    DesktopOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    std::string error;
    if (!front.Open(windowOptions, error)) {
        std::fprintf(stderr, "wumple: %s\n", error.c_str());
        return 1;
    }
    UiDrawer drawer(front.ui());
    front.drawUi = [&](Scene& s, int w, int h) { drawer.Draw(s, w, h); };
    // Our meshes are wound counter-clockwise; only screenshot runs need frames kept for reading.
    front.renderer().cullBackFaces = true;
    front.captureFrames = !options.screenshot.empty();

    // The window shows the loading screen at once; the sounds and pictures are made behind it,
    // on other threads, while the bar follows them.
    DesktopFrontEnd::LoadingLook look;
    look.background = Color::Hex(0xffe9ef);
    look.track = Color::Hex(0x6b4a3b, 0.85f);
    look.fill = Color::Hex(0xff86ab);
    look.titleColor = Color::Hex(0xd9587f);
    look.title = "Wumple";
    timings.Mark("window open");
    front.RenderLoading(0, look);
    timings.Mark("loading screen shown");
    std::atomic<float> progress{0};
    auto assets = std::async(std::launch::async, [&progress] { return std::make_shared<GameAssets>(&progress); });
    while (assets.wait_for(std::chrono::milliseconds(16)) != std::future_status::ready)
        front.RenderLoading(progress.load(), look);
    front.RenderLoading(1, look);

    // A script or a screenshot run keeps its device clock in step with the frames it runs.
    bool scripted = !options.scriptFile.empty() || !options.screenshot.empty();
    App app(options, scripted);
    app.SetAssets(assets.get());
    timings.Mark("sounds and pictures made");
    MixerAudioOutput* mixer = nullptr;
    app.SetAudioFactory([&]() -> std::unique_ptr<AudioOutput> {
        auto out = std::make_unique<MixerAudioOutput>(&app.log());
        out->Open();
        mixer = out.get();
        return out;
    });
    // The album's pictures are drawn by the window's renderer.
    app.SetPictureRenderer(&front.renderer());
    if (!app.Start(error)) {
        std::fprintf(stderr, "wumple: %s\n", error.c_str());
        return app.configError() ? 2 : 1;
    }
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
            front.PumpEvents(app.engine());
            app.Frame(options.dt);
            front.Render(app.engine());
            timings.Mark("first frame of the room");
            timings.Finish();
        }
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
        timings.Mark("first frame of the room");
        timings.Finish();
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
    app.Shutdown();
    return 0;
}

}  // namespace wumple::app
