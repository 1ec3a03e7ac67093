// The page's front end: the WebGL 2 context on the page's canvas, the scene and its UI drawn
// each animation frame, the message cards, and the page's pointer, key and visibility events
// turned into game input and app events. The page's script (shell.html) delivers the events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/gl/GlRenderer.h"
#include "platform/backend/gl/NoticeBanner.h"
#include "platform/backend/gl/UiBatch.h"
#include "platform/backend/gl/UiDrawer.h"
#include "platform/input/FingerSlots.h"
#include "platform/math/Math.h"

namespace wumple::platform {

class Engine;
class Notices;
class PrefsStore;
class WebAudioOutput;

class WebFrontEnd {
public:
    WebFrontEnd() = default;
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    // Makes the WebGL 2 context on #canvas; false with the reason when the browser has none.
    bool Open(std::string& error);

    void SetPrefs(PrefsStore* prefs) { prefs_ = prefs; }
    // With both prefs and audio, applies the stored mute; M and the page's button toggle it.
    void SetAudio(WebAudioOutput* audio);
    void SetNotices(Notices* notices) { banner_.SetNotices(notices); }

    // Fits the canvas to its place on the page and tells the engine the screen size.
    void UpdateScreen(Engine& engine);
    void Render(Engine& engine);
    uint64_t framesRendered() const { return frames_; }

    enum class PointerKind { Down, Move, Up, Cancel };
    // x, y in canvas pixels; pointerId is the browser's; touch for fingers and pens.
    void Pointer(Engine& engine, PointerKind kind, Vec2 p, int pointerId, bool touch);
    // name is the game's key name ("A", "Space", ...).
    void Key(Engine& engine, bool down, const std::string& name);
    void ToggleMute();
    bool muted() const;

    // The browser took the GPU away: nothing is drawn until it gives it back.
    void ContextLost();
    // Builds the GL side again; false with the reason when it would not.
    bool ContextRestored(std::string& error);
    bool contextLost() const { return lost_; }

private:
    GlRenderer renderer_;
    UiBatch ui_{renderer_};
    UiDrawer drawer_{ui_};
    NoticeBanner banner_{ui_};
    PrefsStore* prefs_ = nullptr;
    WebAudioOutput* audio_ = nullptr;
    int width_ = 0, height_ = 0;
    float pixelRatio_ = 1;
    bool open_ = false, lost_ = false;
    uint64_t frames_ = 0;
    FingerSlots fingers_;  // by the browser's pointer id
    bool mouseDown_ = false;
};

}  // namespace wumple::platform
