// The desktop front end the app drives each frame: opens the window, turns SDL events into game
// input and app events, draws the scene, the UI hook, the message cards and the inspector, and
// takes screenshots.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "platform/backend/desktop/DesktopWindow.h"
#include "platform/backend/desktop/DevInspector.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/backend/gl/NoticeBanner.h"
#include "platform/backend/gl/RenderTarget.h"
#include "platform/backend/gl/UiBatch.h"
#include "platform/input/FingerSlots.h"
#include "platform/render/DynamicResolution.h"
#include "platform/runtime/FrameStats.h"

union SDL_Event;

namespace wumple::platform {

class Engine;
class Scene;
class PrefsStore;
class MixerAudioOutput;

class DesktopFrontEnd {
public:
    // Both may be null. With them, M toggles mute and stores "settings.masterVolume" and
    // "settings.muted".
    explicit DesktopFrontEnd(PrefsStore* prefs = nullptr, MixerAudioOutput* audio = nullptr)
        : prefs_(prefs), audio_(audio) {}
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;
    ~DesktopFrontEnd() { Close(); }

    bool Open(const DesktopOptions& options, std::string& error);
    void Close();
    bool isOpen() const { return window_.isOpen(); }

    // Drains SDL's queue into the engine's input and app events; false once the player closed
    // the window (the app then calls Engine::Quit).
    bool PumpEvents(Engine& engine);
    // Sleeps until an event arrives or timeoutMs pass; the event stays queued for PumpEvents.
    void WaitForEvent(int timeoutMs);
    // Minimised or hidden: nothing to draw, and the engine is paused.
    bool minimized() const { return minimized_; }
    bool focused() const { return focused_; }
    // Handles one event; PumpEvents calls it for each queued event.
    void HandleEvent(const SDL_Event& event, Engine& engine);
    // The active scene, then drawUi, then the inspector; then presents the frame.
    void Render(Engine& engine);
    // What the window shows while the game starts, before there is a scene to draw.
    struct LoadingLook {
        Color background = Color::Hex(0x202020);
        Color track = Color(0.1f, 0.1f, 0.15f, 0.9f);
        Color fill = Color(0.4f, 0.8f, 0.5f);
        Color titleColor = Color::White();
        std::string title;
    };
    // Presents a frame of the loading screen with the bar filled to progress (0..1) and keeps
    // the window answering the system meanwhile (its events stay queued for PumpEvents).
    void RenderLoading(float progress, const LoadingLook& look);
    // Readies a piece of what the room's first frame draws with (see GlRenderer::WarmUp), the
    // UI's pictures last; false once nothing is left.
    bool WarmUp();
    // PNG of the last frame drawn while captureFrames was on ("nothing rendered yet" if none).
    bool SaveScreenshot(const std::string& path, std::string& error);

    // Keep each frame for SaveScreenshot: it is read back from the window before the swap. The
    // game keeps none, and a screenshot run only its last frame, so its frames cost what the
    // player's do.
    bool captureFrames = true;
    // Whether the mouse over the window counts as a pointer the game may draw; screenshot runs
    // turn it off, so the picture has no pointer parked where the mouse happens to be.
    bool mousePointer = true;

    // The time between frames the frame rate asks for: the dynamic resolution keeps drawing
    // within it.
    double frameBudgetMs = 1000.0 / 60.0;
    // Scale of the 3D pass: follows the frames' cost unless fixed (see DynamicResolution).
    DynamicResolution& resolution() { return resolution_; }
    const FrameStats& frameStats() const { return frameStats_; }
    // Share of the 3D pass's pixels drawn again, on average over the frames so far (the rest was
    // kept from the frame before).
    double averageRedrawn() const { return redrawnFrames_ ? redrawnTotal_ / double(redrawnFrames_) : 0.0; }

    // Called between the 3D pass and the inspector with the drawable size in pixels, while the
    // UI batch (ui()) takes shapes, images and text in drawable pixels.
    std::function<void(Scene&, int width, int height)> drawUi;
    UiBatch& ui() { return ui_; }
    // Every frame drawn whole, to tell what keeping the last frame gives from what it should.
    bool redrawAll = false;
    // The next frame is drawn whole, 3D and UI, rather than where it changed.
    void RedrawAll() {
        renderer_.RedrawAll();
        ui_.ForgetKept();
    }

    void SetPrefs(PrefsStore* prefs) { prefs_ = prefs; }
    void SetAudio(MixerAudioOutput* audio) { audio_ = audio; }
    // The player's messages, shown as cards over the game until tapped.
    void SetNotices(Notices* notices) { banner_.SetNotices(notices); }
    const NoticeBanner& banner() const { return banner_; }
    bool inspectorOpen() const { return inspectorOpen_; }
    void SetInspectorOpen(bool open) { inspectorOpen_ = open; }
    bool quitRequested() const { return quit_; }
    DesktopWindow& window() { return window_; }
    GlRenderer& renderer() { return renderer_; }
    DevInspector& inspector() { return inspector_; }
    // Smoothed real time between rendered frames.
    double frameMs() const { return frameStats_.intervalMs(); }

private:
    bool InitImGui(std::string& error);
    void BuildFonts();
    // The frame's framebuffer (our own when frames are captured), and presenting it.
    bool BeginTarget(int width, int height);
    void PresentTarget(int width, int height);
    void ReadFrame(unsigned fbo, int width, int height);
    void UpdateScreen(Engine& engine);
    void ToggleMute();

    DesktopWindow window_;
    GlRenderer renderer_;
    DevInspector inspector_;
    UiBatch ui_{renderer_};
    NoticeBanner banner_{ui_};
    PrefsStore* prefs_;
    MixerAudioOutput* audio_;
    bool imgui_ = false;
    bool inspectorFont_ = false;  // made on first opening (see Render)
    bool inspectorOpen_ = false;
    bool quit_ = false;
    bool minimized_ = false;
    bool pointerHidden_ = false;  // the system pointer is hidden for the game's own
    bool focused_ = true;
    FingerSlots fingers_;  // by SDL finger id
    bool mouseDown_ = false;

    RenderTarget target_;
    int openedW_ = 0, openedH_ = 0;  // the drawable's size when the window opened
    bool rendered_ = false;           // shot_ holds the last captured frame
    bool uiWarmed_ = false;
    bool sceneShown_ = false;  // a frame of a scene was drawn
    // Frames of the scene drawn, for the dynamic resolution (see Render).
    static constexpr int kUncostedFrames = 60;
    const Scene* costedScene_ = nullptr;
    int sceneFrames_ = 0;
    int shotW_ = 0, shotH_ = 0;
    uint64_t lastFrameTicks_ = 0;
    FrameStats frameStats_;
    double redrawnTotal_ = 0;
    int64_t redrawnFrames_ = 0;
    DynamicResolution resolution_;
    std::vector<uint8_t> shot_, png_;
};

}  // namespace wumple::platform
