#include "app/DesktopMain.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/App.h"
#include "app/ScriptRunner.h"
#include "platform/backend/desktop/DesktopFrontEnd.h"
#include "platform/backend/desktop/MixerAudioOutput.h"
#include "platform/backend/desktop/UiDrawer.h"
#include "platform/runtime/Engine.h"

namespace wumple::app {

using namespace wumple::platform;

int DesktopMain(const AppOptions& options) {
    DesktopFrontEnd front;
    DesktopOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    std::string error;
    if (!front.Open(windowOptions, error)) {
        std::fprintf(stderr, "wumple: %s\n", error.c_str());
        return 1;
    }
    UiDrawer drawer(front);
    front.drawUi = [&](Scene& s, int w, int h) { drawer.Draw(s, w, h); };
    // Our meshes are wound counter-clockwise; only screenshot runs need frames kept for reading.
    front.renderer().cullBackFaces = true;
    front.captureFrames = !options.screenshot.empty();

    // A script or a screenshot run keeps its device clock in step with the frames it runs.
    bool scripted = !options.scriptFile.empty() || !options.screenshot.empty();
    App app(options, scripted);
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
    // Behind other windows the pet still shows, at a rate that costs little.
    const auto unfocusedFrame = std::chrono::milliseconds(100);
    auto last = Clock::now();
    while (app.running() && front.PumpEvents(app.engine())) {
        if (front.minimized()) {
            // Paused: no frames, no drawing; sleep until the window comes back (or a quit).
            front.WaitForEvent(500);
            last = Clock::now();
            continue;
        }
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A long stall (a dragged window, a breakpoint) is not game time.
        app.Frame(std::min(dt, 0.1));
        front.Render(app.engine());
        if (!front.focused()) {
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(unfocusedFrame - (Clock::now() - now));
            front.WaitForEvent(static_cast<int>(std::max<int64_t>(0, rest.count())));
        }
    }
    app.Shutdown();
    return 0;
}

}  // namespace wumple::app
