// The game executable: parses the command line and runs the desktop or the headless front end.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#ifdef WUMPLE_HAS_DESKTOP
#include "app/DesktopMain.h"
#endif

using namespace wumple::app;

namespace {

// The handler does nothing but set this flag, of the type the standard lets it write; the headless
// loop reads it between frames.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

// The file name "-" reads standard input. An unreadable script gives 2, the same status as a
// failing line.
int RunScript(App& app, const std::string& file) {
    std::ifstream f;
    std::istream* in = &std::cin;
    if (file != "-") {
        f.open(file);
        if (!f) {
            std::fprintf(stderr, "error: cannot read script '%s'\n", file.c_str());
            return 2;
        }
        in = &f;
    }
    ScriptRunner runner(app, std::cout);
    int rc = runner.Run(*in);
    // Puts the script's answers out before the error message goes to the other stream.
    std::cout.flush();
    if (rc != 0) std::fprintf(stderr, "error: %s\n", runner.error().c_str());
    return rc;
}

int HeadlessMain(const AppOptions& options) {
    bool scripted = !options.scriptFile.empty();
    // Before the scene is built: a Ctrl-C during a slow start must still be heard, not ignored.
    if (!scripted) {
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
    }
    App app(options, scripted);
    std::string error;
    if (!app.Start(error)) {
        std::fprintf(stderr, "wumple: %s\n", error.c_str());
        // 2 stands for wrong settings, as for a bad command line in main; 1 for other failures to
        // start.
        return app.configError() ? 2 : 1;
    }
    int rc = 0;
    if (scripted) {
        rc = RunScript(app, options.scriptFile);
    } else {
        // Real time until Ctrl-C or a termination signal; quitting still saves.
        std::fprintf(stderr, "wumple: running headless in scene '%s'; Ctrl-C quits\n", options.scene.c_str());
        // Each deadline is counted from the one before, not from the end of the frame, so work
        // time does not add up as drift. With a step of 16 ms and 5 ms of work, the sleep is about
        // 11 ms; after an overrun the sleeps shrink or vanish until the loop has caught up.
        auto next = std::chrono::steady_clock::now();
        auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(options.dt));
        while (!gStop && app.running()) {
            app.Frame(options.dt);
            next += step;
            std::this_thread::sleep_until(next);
        }
    }
    // Reached after a failed script as well, so the app is shut down before its status is
    // returned.
    app.Shutdown();
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "wumple: %s\n", parsed.error.c_str());
        return 2;
    }
    const AppOptions& o = *parsed.options;
    // Help and version answer before any app is made, so they start no game.
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("wumple %s\n", WUMPLE_VERSION);
        return 0;
    }
    if (o.headless) return HeadlessMain(o);
#ifdef WUMPLE_HAS_DESKTOP
    return DesktopMain(o);
#else
    std::fprintf(stderr, "wumple: this build has no desktop front end (try --headless)\n");
    return 1;
#endif
}
