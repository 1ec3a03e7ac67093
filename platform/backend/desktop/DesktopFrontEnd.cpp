#include "platform/backend/desktop/DesktopFrontEnd.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>

#include "platform/backend/gl/EmbeddedFont.h"
#include "platform/backend/gl/GlApi.h"
#include "platform/backend/desktop/KeyNames.h"
#include "platform/backend/desktop/MixerAudioOutput.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/Engine.h"

namespace wumple::platform {

namespace {

constexpr const char* kMasterKey = "settings.masterVolume";
constexpr const char* kMutedKey = "settings.muted";
constexpr float kInspectorFontPx = 16;

// Latin with both extensions (the pet's names), Cyrillic, punctuation, the euro sign, arrows and
// the few symbols the UI uses (stars, heart, notes).
constexpr ImWchar kGlyphRanges[] = {
    0x0020, 0x024F, 0x0400, 0x052F, 0x2000, 0x206F, 0x20AC, 0x20AC, 0x2190, 0x2193,
    0x2605, 0x2606, 0x2665, 0x2665, 0x266A, 0x266B, 0,
};

}  // namespace

bool DesktopFrontEnd::Open(const DesktopOptions& options, std::string& error) {
    Close();
    quit_ = false;
    if (!window_.Open(options, error)) return false;
    window_.DrawableSize(openedW_, openedH_);
    std::string why;
    if (!renderer_.Init(why)) {
        error = "OpenGL renderer failed: " + why;
        Close();
        return false;
    }
    if (!ui_.Init(why)) {
        error = "UI drawing failed: " + why;
        Close();
        return false;
    }
    if (!InitImGui(error)) {
        Close();
        return false;
    }
    if (audio_ && prefs_ && (prefs_->HasKey(kMasterKey) || prefs_->HasKey(kMutedKey)))
        audio_->SetMaster(prefs_->GetFloat(kMasterKey, audio_->masterVolume()),
                          prefs_->GetInt(kMutedKey, audio_->muted() ? 1 : 0) != 0);
    return true;
}

bool DesktopFrontEnd::InitImGui(std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini dropped into the player's working directory
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(window_.dpiScale());
    if (!ImGui_ImplSDL2_InitForOpenGL(window_.sdl(), window_.glContext())) {
        ImGui::DestroyContext();
        error = "ImGui could not attach to the window";
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        error = "ImGui could not set up OpenGL";
        return false;
    }
    imgui_ = true;
    return true;
}

// The inspector's font; the game's own text goes through the UI batch.
void DesktopFrontEnd::BuildFonts() {
    ImGuiIO& io = ImGui::GetIO();
    const float px = kInspectorFontPx * window_.dpiScale();
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = false;  // the bytes live in the binary
    cfg.OversampleH = 2;
    cfg.OversampleV = 1;
    std::snprintf(cfg.Name, sizeof cfg.Name, "DejaVu Sans %.0fpx", static_cast<double>(px));
    // ImGui never writes to the font data; the parameter is just not const.
    ImFont* f = io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(kUiFontData), int(kUiFontSize), px, &cfg,
                                               kGlyphRanges);
    if (f) io.FontDefault = f;
    inspectorFont_ = true;
}

void DesktopFrontEnd::Close() {
    if (imgui_) {
        // The GL side goes first: it deletes textures in the context the window still owns.
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        imgui_ = inspectorFont_ = false;
    }
    if (window_.isOpen()) {
        ui_.Shutdown();
        renderer_.Shutdown();
        target_.Release();
    }
    window_.Close();
    fingers_.Clear();
    mouseDown_ = minimized_ = rendered_ = false;
    lastFrameTicks_ = 0;
}

void DesktopFrontEnd::UpdateScreen(Engine& engine) {
    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    if (w <= 0 || h <= 0) return;  // minimised: keep the last size
    Screen& s = engine.screen();
    s.width = w;
    s.height = h;
    s.dpiScale = window_.dpiScale();
    // A mouse pointer only while the mouse is over the window: outside it nothing is drawn.
    s.mousePointer = mousePointer && SDL_GetMouseFocus() == window_.sdl();
    if (s.drawnPointer != pointerHidden_) {
        pointerHidden_ = s.drawnPointer;
        SDL_ShowCursor(pointerHidden_ ? SDL_DISABLE : SDL_ENABLE);
    }
}

void DesktopFrontEnd::WaitForEvent(int timeoutMs) {
    if (window_.isOpen()) SDL_WaitEventTimeout(nullptr, timeoutMs);
}

bool DesktopFrontEnd::PumpEvents(Engine& engine) {
    if (!window_.isOpen()) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e, engine);
    UpdateScreen(engine);
    return !quit_;
}

void DesktopFrontEnd::ToggleMute() {
    if (!audio_) return;
    audio_->ToggleMute();
    if (!prefs_) return;
    prefs_->SetInt(kMutedKey, audio_->muted() ? 1 : 0);
    prefs_->SetFloat(kMasterKey, audio_->masterVolume());
    prefs_->Save();
}

void DesktopFrontEnd::HandleEvent(const SDL_Event& e, Engine& engine) {
    if (imgui_) ImGui_ImplSDL2_ProcessEvent(&e);
    const bool inspectorMouse = imgui_ && inspectorOpen_ && ImGui::GetIO().WantCaptureMouse;
    const bool inspectorKeys = imgui_ && inspectorOpen_ && ImGui::GetIO().WantTextInput;
    Input& in = engine.input();
    const float ps = window_.pixelScale();

    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    if (!minimized_) {
                        minimized_ = true;
                        engine.Pause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (minimized_) {
                        minimized_ = false;
                        engine.Pause(false);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    engine.Focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    engine.Focus(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreen(engine); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens also send mouse events made from the fingers; we take the fingers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || inspectorMouse) break;
            // A press on a message card closes it and is not the game's.
            if (banner_.Press({float(e.button.x) * ps, float(e.button.y) * ps})) break;
            mouseDown_ = true;
            in.QueuePointer(PointerAction::Down, {float(e.button.x) * ps, float(e.button.y) * ps}, 0, false);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            in.QueuePointer(PointerAction::Up, {float(e.button.x) * ps, float(e.button.y) * ps}, 0, false);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || (inspectorMouse && !mouseDown_)) break;
            in.QueuePointer(PointerAction::Move, {float(e.motion.x) * ps, float(e.motion.y) * ps}, 0, false);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // fingers SDL made from the mouse
            int id = fingers_.Find(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            int w = 0, h = 0;
            window_.DrawableSize(w, h);
            Vec2 pos{e.tfinger.x * float(w), e.tfinger.y * float(h)};
            if (e.type == SDL_FINGERDOWN && banner_.Press(pos)) {
                fingers_.Release(id);  // this finger's press was the card's
                break;
            }
            PointerAction action = e.type == SDL_FINGERDOWN   ? PointerAction::Down
                                   : e.type == SDL_FINGERUP ? PointerAction::Up
                                                            : PointerAction::Move;
            in.QueuePointer(action, pos, id, true);
            if (action == PointerAction::Up) fingers_.Release(id);
            break;
        }
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            SDL_Keycode sym = e.key.keysym.sym;
            if (sym == SDLK_F11) window_.ToggleFullscreen();
            if (sym == SDLK_F1 && engine.services().devMode) inspectorOpen_ = !inspectorOpen_;
            if (inspectorKeys) break;  // typing into the inspector is not playing
            if (sym == SDLK_m) ToggleMute();
            std::string name = KeyName(sym);
            if (!name.empty()) in.QueueKeyDown(std::move(name));
            break;
        }
        case SDL_KEYUP: {
            // Always let go, so a key pressed before the inspector took the keyboard is not stuck.
            std::string name = KeyName(e.key.keysym.sym);
            if (!name.empty()) in.QueueKeyUp(std::move(name));
            break;
        }
        default: break;
    }
}

void DesktopFrontEnd::RenderLoading(float progress, const LoadingLook& look) {
    if (!window_.isOpen()) return;
    SDL_PumpEvents();
    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    if (w <= 0 || h <= 0 || !BeginTarget(w, h)) return;
    glViewport(0, 0, w, h);
    glClearColor(look.background.r, look.background.g, look.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (ui_.isReady()) {
        // The same place and size as the game's own loading bar: laid out for 720 lines.
        const float s = float(h) / 720.0f;
        const float barW = std::min(800 * s, float(w) - 40 * s), barH = 40 * s;
        const Vec2 p0{(float(w) - barW) * 0.5f, float(h) - 60 * s - barH};
        ui_.Begin(w, h);
        if (!look.title.empty()) {
            const float px = 72 * s;
            const char* b = look.title.c_str();
            const char* e = b + look.title.size();
            ui_.Text(px, {(float(w) - ui_.TextWidth(px, b, e)) * 0.5f, float(h) * 0.38f}, PackColor(look.titleColor), b, e);
        }
        ui_.RectFilled(p0, p0 + Vec2{barW, barH}, PackColor(look.track), barH * 0.5f);
        const float inset = 4 * s;
        const float fillW = (barW - 2 * inset) * std::clamp(progress, 0.0f, 1.0f);
        if (fillW > 1)
            ui_.RectFilled(p0 + Vec2{inset, inset}, p0 + Vec2{inset + fillW, barH - inset}, PackColor(look.fill),
                           (barH - 2 * inset) * 0.5f);
        ui_.End();
    }
    PresentTarget(w, h);
}

bool DesktopFrontEnd::WarmUp() {
    if (renderer_.WarmUp()) return true;
    if (uiWarmed_ || !ui_.isReady()) return false;
    uiWarmed_ = true;
    // The loading screen drew shapes and text; a picture, drawn clear.
    auto picture = std::make_shared<Texture>("warm-up", 2, 2);
    picture->repeat = false;
    ui_.Begin(16, 16);
    ui_.Image(ui_.TextureId(picture), {0, 0}, {4, 4}, {0, 0}, {1, 1}, 0);
    ui_.End();
    return true;
}

void DesktopFrontEnd::Render(Engine& engine) {
    if (!window_.isOpen()) return;
    if (audio_) audio_->Update();
    const uint64_t start = SDL_GetPerformanceCounter();
    const double tickMs = 1000.0 / double(SDL_GetPerformanceFrequency());
    const double interval = lastFrameTicks_ ? double(start - lastFrameTicks_) * tickMs : 0.0;
    lastFrameTicks_ = start;

    int w = 0, h = 0;
    window_.DrawableSize(w, h);
    if (w <= 0 || h <= 0) return;
    if (!BeginTarget(w, h)) return;
    renderer_.SetLog(engine.services().log);
    if (redrawAll) RedrawAll();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    Scene* scene = engine.scene();
    const bool ui = ui_.isReady() && drawUi && scene;
    if (scene) {
        // At the full scale the game's UI goes into the frame the renderer keeps, so the two are
        // drawn again only where either changed, and the frame is then copied to the window once.
        // The first frame goes straight to the window (see GlRenderer::RenderDirect).
        const bool first = !sceneShown_;
        sceneShown_ = true;
        const bool keepUi = ui && resolution_.scale() >= 1.0f && !first;
        auto gatherUi = [&] {
            ui_.Begin(w, h);
            drawUi(*scene, w, h);
        };
        PixelRegion uiChanged, drawn;
        if (keepUi) {
            gatherUi();
            uiChanged = ui_.Changes(renderer_.textureChanges());
        } else {
            ui_.ForgetKept();
        }
        if (first) renderer_.RenderDirect(*scene, w, h);
        const bool kept = !first && renderer_.RenderKept(*scene, w, h, resolution_.scale(), uiChanged, drawn);
        if (keepUi && kept) ui_.End(&drawn);
        if (kept) renderer_.CopyKept(unsigned(target), w, h);
        redrawnTotal_ += double(renderer_.stats().redrawn);
        ++redrawnFrames_;
        // Otherwise the UI goes whole over the window's frame.
        if (ui && !(keepUi && kept)) {
            if (!keepUi) gatherUi();
            ui_.End();
        }
    } else {
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // The message cards go over the copied frame, never into the kept one.
    if (ui_.isReady() && banner_.showing()) {
        ui_.Begin(w, h);
        banner_.Draw(w, h);
        ui_.End();
    }
    if (imgui_ && inspectorOpen_) {
        // Most players never open it: its font (a copy of the font file and its own atlas) is
        // made the first time, before the frame that makes its texture.
        if (!inspectorFont_) BuildFonts();
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        // ImGui works in drawable pixels, the same units as the game's screen and pointer.
        ImGuiIO& io = ImGui::GetIO();
        const float ps = window_.pixelScale();
        io.DisplaySize = ImVec2(float(w), float(h));
        io.DisplayFramebufferScale = ImVec2(1, 1);
        if (ps != 1.0f && io.MousePos.x > -FLT_MAX) io.MousePos = ImVec2(io.MousePos.x * ps, io.MousePos.y * ps);
        ImGui::NewFrame();
        inspector_.Draw(engine, prefs_, renderer_, frameStats_, resolution_);
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }
    PresentTarget(w, h);
    // The swap waits for a software renderer's threads, so this is what the frame cost.
    const double drawn = double(SDL_GetPerformanceCounter() - start) * tickMs;
    frameStats_.Add(interval, drawn);
    // A scene's first frames pay for building what the driver draws it with: that is no
    // measure of what its frames cost.
    if (scene != costedScene_) costedScene_ = scene, sceneFrames_ = 0;
    if (scene && ++sceneFrames_ > kUncostedFrames) resolution_.Update(drawn, frameBudgetMs);
}

bool DesktopFrontEnd::BeginTarget(int w, int h) {
    // A kept frame is drawn straight into the window and read back before the swap, like any
    // frame a player sees: a copy from a framebuffer of our own would make a software renderer
    // build a blit pipeline (tens of milliseconds on the first frame) and cost every frame. Only
    // a window resized since it opened draws into our own framebuffer, since an offscreen
    // window's buffers keep their first size.
    const bool own = captureFrames && (w != openedW_ || h != openedH_);
    if (own) {
        if (!target_.Ensure(w, h)) return false;
    } else {
        target_.Release();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, own ? target_.fbo() : 0);
    return true;
}

void DesktopFrontEnd::PresentTarget(int w, int h) {
    if (captureFrames) {
        ReadFrame(target_.fbo(), w, h);
        if (target_.fbo()) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.fbo());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
    } else {
        rendered_ = false;
    }
    window_.Swap();
}

void DesktopFrontEnd::ReadFrame(unsigned fbo, int w, int h) {
    shot_.resize(std::size_t(w) * 4 * std::size_t(h));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    if (!fbo) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, shot_.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    shotW_ = w, shotH_ = h;
    rendered_ = true;
}

bool DesktopFrontEnd::SaveScreenshot(const std::string& path, std::string& error) {
    if (!rendered_) {
        error = "nothing rendered yet";
        return false;
    }
    const int w = shotW_, h = shotH_;
    const std::size_t row = std::size_t(w) * 4;
    // GL rows run bottom-up; PNG rows top-down. Alpha is whatever blending left: make it opaque.
    png_.resize(shot_.size());
    for (int y = 0; y < h; ++y)
        std::copy_n(shot_.begin() + std::ptrdiff_t(row * std::size_t(h - 1 - y)), row,
                    png_.begin() + std::ptrdiff_t(row * std::size_t(y)));
    for (std::size_t i = 3; i < png_.size(); i += 4) png_[i] = 255;
    if (!stbi_write_png(path.c_str(), w, h, 4, png_.data(), int(row))) {
        error = "could not write " + path;
        return false;
    }
    return true;
}

}  // namespace wumple::platform
