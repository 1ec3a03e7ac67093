// The game in a web page: main() starts the game on the page's canvas and hands the frame loop
// to the browser; the page's script calls the wumple_* functions below with its events.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "platform/backend/web/WebAudioOutput.h"
#include "platform/backend/web/WebBrowser.h"
#include "platform/backend/web/WebFrontEnd.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/OutsideServices.h"

using namespace wumple::app;
using namespace wumple::platform;

namespace {

struct Page {
    AppOptions options;
    std::unique_ptr<App> app;
    WebFrontEnd front;
    WebAudioOutput* audio = nullptr;
    double lastMs = 0;
    bool hidden = false;
    bool firstFrameSaid = false;
    std::string reply;  // the last console answer, kept for the page to read
};

Page* gPage = nullptr;

bool Running() { return gPage && gPage->app && gPage->app->running(); }

// After every start (a restart from the console makes new services).
void Attach() {
    Page& p = *gPage;
    p.front.SetPrefs(&p.app->prefs());
    p.front.SetNotices(&p.app->notices());
    p.front.SetAudio(p.audio);
    p.front.UpdateScreen(p.app->engine());
}

bool StartGame() {
    Page& p = *gPage;
    std::string error;
    if (!p.app->Start(error)) {
        wumple_page_message(("The game could not start: " + error).c_str());
        return false;
    }
    Attach();
    return true;
}

// Everything goes to the save, as when the desktop game quits.
void SaveNow() {
    if (!Running()) return;
    gPage->app->prefs().Save();
    gPage->app->engine().services().analytics->Flush();
}

void Frame() {
    Page& p = *gPage;
    const double now = emscripten_get_now();
    // A long gap (the tab in the background, a debugger) is not game time; the clock catches up.
    const double dt = p.lastMs > 0 ? std::min((now - p.lastMs) / 1000.0, 0.1) : 1.0 / 60.0;
    p.lastMs = now;
    if (!Running() || p.hidden) return;
    p.front.UpdateScreen(p.app->engine());
    p.app->Frame(dt);
    if (!Running()) return;
    p.front.Render(p.app->engine());
    if (!p.firstFrameSaid && p.front.framesRendered() > 0) {
        p.firstFrameSaid = true;
        EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    }
}

}  // namespace

extern "C" {

// kind: 0 down, 1 move, 2 up, 3 cancel; x, y in canvas pixels.
EMSCRIPTEN_KEEPALIVE void wumple_pointer(int kind, float x, float y, int pointerId, int touch) {
    if (!Running()) return;
    gPage->front.Pointer(gPage->app->engine(), static_cast<WebFrontEnd::PointerKind>(std::clamp(kind, 0, 3)), {x, y},
                         pointerId, touch != 0);
}

EMSCRIPTEN_KEEPALIVE void wumple_key(int down, const char* name) {
    if (Running()) gPage->front.Key(gPage->app->engine(), down != 0, name);
}

EMSCRIPTEN_KEEPALIVE void wumple_toggle_mute() {
    if (Running()) gPage->front.ToggleMute();
}

EMSCRIPTEN_KEEPALIVE int wumple_muted() { return gPage && gPage->front.muted() ? 1 : 0; }

// The page went behind another tab or the phone locked: paused and saved, as a minimised window.
EMSCRIPTEN_KEEPALIVE void wumple_visibility(int hidden) {
    if (!Running() || gPage->hidden == (hidden != 0)) return;
    gPage->hidden = hidden != 0;
    gPage->app->engine().Pause(gPage->hidden);
    if (gPage->hidden) SaveNow();
    gPage->lastMs = 0;
}

EMSCRIPTEN_KEEPALIVE void wumple_focus(int focused) {
    if (!Running()) return;
    gPage->app->engine().Focus(focused != 0);
    if (!focused) SaveNow();
}

// The page is being left (closed, reloaded, navigated away): the game quits as on the desktop.
EMSCRIPTEN_KEEPALIVE void wumple_page_hide() {
    if (Running()) gPage->app->Shutdown();
}

// The page came back from the browser's back-forward cache: the game starts again on its save.
EMSCRIPTEN_KEEPALIVE void wumple_page_show() {
    if (!gPage || Running()) return;
    gPage->hidden = false;
    gPage->lastMs = 0;
    StartGame();
}

EMSCRIPTEN_KEEPALIVE void wumple_context_lost() {
    if (!gPage) return;
    gPage->front.ContextLost();
    SaveNow();
}

// 1 when drawing goes on; 0 when the graphics could not be rebuilt (the page says so).
EMSCRIPTEN_KEEPALIVE int wumple_context_restored() {
    if (!gPage) return 0;
    std::string error;
    if (gPage->front.ContextRestored(error)) return 1;
    wumple_page_message(("The graphics could not be restored (" + error +
                         "). Your pet is saved: reload the page to go on.").c_str());
    return 0;
}

// One line of the script language (get, set, call, restart, ...), for tests and the developer's
// console; returns what it printed, or "error: ..." when the line failed.
EMSCRIPTEN_KEEPALIVE const char* wumple_console(const char* line) {
    if (!Running()) return "error: the game is not running";
    std::ostringstream out;
    ScriptRunner runner(*gPage->app, out);
    const ScriptRunner::Status status = runner.RunLine(line, 1);
    gPage->reply = status == ScriptRunner::Status::Error ? "error: " + runner.error() : out.str();
    if (Running()) Attach();  // a restart made new services
    return gPage->reply.c_str();
}

// Where an object is on the page, in CSS pixels ("x y"), or "" when it is not there.
EMSCRIPTEN_KEEPALIVE const char* wumple_where(const char* path) {
    gPage->reply.clear();
    if (!Running() || !gPage->app->engine().scene()) return "";
    const GameObject* obj = gPage->app->engine().scene()->Find(path);
    Vec2 p;
    if (!obj || !ScreenPositionOf(*obj, p)) return "";
    const float ratio = std::max(0.01f, gPage->app->engine().screen().dpiScale);
    gPage->reply = std::to_string(p.x / ratio) + " " + std::to_string(p.y / ratio);
    return gPage->reply.c_str();
}

EMSCRIPTEN_KEEPALIVE double wumple_frames() { return gPage ? double(gPage->front.framesRendered()) : 0; }

}  // extern "C"

int main(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        wumple_page_message(("The page's settings are wrong: " + parsed.error).c_str());
        return 2;
    }
    gPage = new Page();  // lives as long as the page
    Page& p = *gPage;
    p.options = *parsed.options;
    std::string error;
    if (!p.front.Open(error)) {
        wumple_page_message(("The game cannot draw here: " + error + ".").c_str());
        return 1;
    }
    p.app = std::make_unique<App>(p.options, false);
    p.app->SetAudioFactory([&p]() -> std::unique_ptr<AudioOutput> {
        auto out = std::make_unique<WebAudioOutput>();
        if (!out->Open()) std::fprintf(stderr, "warning: this browser has no Web Audio; running silently\n");
        p.audio = out.get();
        return out;
    });
    if (!StartGame()) return 1;
    // The browser calls Frame before each repaint; main returns and the page keeps running.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
