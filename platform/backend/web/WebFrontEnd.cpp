/*
 * Connects the browser page to the engine: it creates the WebGL 2 context, draws frames, passes
 * pointer and key events to the engine's input queue and stores the sound settings. Open must
 * succeed before Render draws. Each frame then fits the canvas, draws the scene and puts the UI
 * and the message banner over it in one batch. ContextLost stops rendering until ContextRestored
 * has rebuilt the renderer and the UI batch.
 */
#include "platform/backend/web/WebFrontEnd.h"

#include <emscripten/html5.h>

#include "platform/backend/gl/GlApi.h"
#include "platform/backend/web/WebAudioOutput.h"
#include "platform/backend/web/WebBrowser.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Engine.h"

namespace wumple::platform {

namespace {

constexpr const char* kMasterKey = "settings.masterVolume";
constexpr const char* kMutedKey = "settings.muted";

}  // namespace

bool WebFrontEnd::Open(std::string& error) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = false;
    // Like the desktop window: no multisampling, which a software renderer pays for dearly.
    attrs.antialias = false;
    attrs.depth = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context("#canvas", &attrs);
    if (ctx <= 0) {
        error = "this browser has no WebGL 2";
        return false;
    }
    // GL calls act on the current context, so this comes before the two Init calls.
    emscripten_webgl_make_context_current(ctx);
    std::string why;
    if (!renderer_.Init(why) || !ui_.Init(why)) {
        error = "the graphics would not start: " + why;
        return false;
    }
    renderer_.cullBackFaces = true;  // our meshes are wound counter-clockwise
    open_ = true;
    return true;
}

void WebFrontEnd::SetAudio(WebAudioOutput* audio) {
    audio_ = audio;
    // With neither key stored the output keeps its settings; with only one, the other falls back
    // to the output's current value. The stored values are applied only if prefs_ is already set.
    if (audio_ && prefs_ && (prefs_->HasKey(kMasterKey) || prefs_->HasKey(kMutedKey)))
        audio_->SetMaster(prefs_->GetFloat(kMasterKey, audio_->masterVolume()),
                          prefs_->GetInt(kMutedKey, audio_->muted() ? 1 : 0) != 0);
}

bool WebFrontEnd::muted() const { return audio_ && audio_->muted(); }

void WebFrontEnd::ToggleMute() {
    if (!audio_) return;
    audio_->ToggleMute();
    if (!prefs_) return;
    // Read after the toggle, so the new state is what gets stored.
    prefs_->SetInt(kMutedKey, audio_->muted() ? 1 : 0);
    prefs_->SetFloat(kMasterKey, audio_->masterVolume());
    prefs_->Save();
}

void WebFrontEnd::UpdateScreen(Engine& engine) {
    wumple_canvas_fit(&width_, &height_, &pixelRatio_);
    Screen& s = engine.screen();
    s.width = width_;
    s.height = height_;
    s.dpiScale = pixelRatio_;
}

void WebFrontEnd::Render(Engine& engine) {
    if (!open_ || lost_) return;
    // Sets width_ and height_, which all the drawing below uses.
    UpdateScreen(engine);
    renderer_.SetLog(engine.services().log);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (Scene* s = engine.scene()) {
        // Whole frames straight to the canvas: the browser's GPU draws them fast, and its
        // framebuffer may be multisampled, which no copy may go into.
        renderer_.RenderDirect(*s, width_, height_);
    } else {
        glViewport(0, 0, width_, height_);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    ui_.Begin(width_, height_);
    if (Scene* s = engine.scene()) drawer_.Draw(*s, width_, height_);
    banner_.Draw(width_, height_);
    ui_.End();
    ++frames_;
}

void WebFrontEnd::Pointer(Engine& engine, PointerKind kind, Vec2 p, int pointerId, bool touch) {
    Input& in = engine.input();
    const bool down = kind == PointerKind::Down;
    const bool ends = kind == PointerKind::Up || kind == PointerKind::Cancel;
    if (!touch) {
        if (down) {
            // A press on a message card closes it and is not the game's.
            if (banner_.Press(p)) return;
            mouseDown_ = true;
        } else if (ends) {
            // A release whose press went to a card, or was never seen here, is dropped, so the
            // game gets no Up without a Down.
            if (!mouseDown_) return;
            mouseDown_ = false;
        }
        // The mouse has the fixed id 0; Cancel is queued as Up, so a press doesn't stay held.
        in.QueuePointer(down ? PointerAction::Down : ends ? PointerAction::Up : PointerAction::Move, p, 0, false);
        return;
    }
    const int id = fingers_.Find(pointerId, down);
    // A finger that gets no id is ignored.
    if (id < 0) return;
    if (down && banner_.Press(p)) {
        fingers_.Release(id);  // this finger's press was the card's
        return;
    }
    in.QueuePointer(down ? PointerAction::Down : ends ? PointerAction::Up : PointerAction::Move, p, id, true);
    // Released only after its last event is queued, since that event still carries the id.
    if (ends) fingers_.Release(id);
}

void WebFrontEnd::Key(Engine& engine, bool down, const std::string& name) {
    if (name.empty()) return;
    if (down) {
        // M also goes on to the game as an ordinary key press.
        if (name == "M") ToggleMute();
        engine.input().QueueKeyDown(name);
    } else {
        engine.input().QueueKeyUp(name);
    }
}

void WebFrontEnd::ContextLost() { lost_ = true; }

bool WebFrontEnd::ContextRestored(std::string& error) {
    // Every GL name died with the old context: build the GL side again from the game's data.
    ui_.Shutdown();
    renderer_.Shutdown();
    std::string why;
    // On failure lost_ stays true, so Render keeps returning early and draws nothing with a
    // half-built GL side.
    if (!renderer_.Init(why) || !ui_.Init(why)) {
        error = why;
        return false;
    }
    lost_ = false;
    return true;
}

}  // namespace wumple::platform
