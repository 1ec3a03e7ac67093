/*
 * Owns the SDL video subsystem, the window and its OpenGL context, acquired in that order by Open
 * and released in reverse by Close. A failed Open releases whatever it had acquired, so it can be
 * tried again. The size queries work without a window too, answering zero pixels or a scale of 1.
 */
#include "platform/backend/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>


namespace wumple::platform {

namespace {
constexpr const char* kNoDisplay = "no display available (try --headless)";

// The whole text must be a number from 64 to 16384: from_chars stops at the first character that
// doesn't fit, so "720p" leaves r.ptr short of the end and is refused. out changes only on
// success.
bool ParseSide(std::string_view s, int& out) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < 64 || v > 16384) return false;
    out = v;
    return true;
}
}  // namespace

// "1280x720" splits at the first x into 1280 and 720; "1280x720x2" fails because the second part
// is "720x2". Both sides are parsed into locals first, so a bad height doesn't leave a new width
// behind.
bool DesktopOptions::ParseWindowSize(std::string_view text, int& width, int& height) {
    auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h)) return false;
    width = w;
    height = h;
    return true;
}

bool DesktopWindow::Open(const DesktopOptions& options, std::string& error) {
    Close();
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const bool asked = requested && *requested;
#if defined(__linux__)
    // Without a display server there is nothing to try, and probing would print library noise.
    if (!asked && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = kNoDisplay;
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = kNoDisplay;
        return false;
    }
    videoInit_ = true;
    // SDL falls back to an invisible offscreen window when there is no display; a player would
    // stare at nothing, so that only counts when someone asked for it (tests, capture runs).
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (!driver || (invisible && !asked)) {
        Close();
        error = kNoDisplay;
        return false;
    }

    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        Close();
        error = kNoDisplay;
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The SDL message is read before Close, whose own SDL calls could replace it.
        error = std::string("could not create an OpenGL 3.3 context: ") + SDL_GetError();
        Close();
        return false;
    }
    // The swap interval belongs to the current context, so this comes before SetVsync.
    SDL_GL_MakeCurrent(window_, context_);
    SetVsync(options.vsync);

    // Starts from the drawable-to-window ratio. A 192 DPI monitor with a ratio of 1 gives max(1,
    // 192 / 96) = 2, while one at 120 DPI keeps the ratio. Taking the larger avoids scaling twice.
    dpiScale_ = pixelScale();
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    // X11 reports the monitor DPI but keeps window coordinates in pixels; honour a clearly
    // high-DPI monitor so text is not tiny there.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 144.0f)
        dpiScale_ = std::max(dpiScale_, ddpi / 96.0f);
    return true;
}

// Each handle is cleared once released, so repeated calls and a half-finished Open are fine. The
// context must go before its window, and GL objects must be deleted before this call.
void DesktopWindow::Close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInit_ = false;
}

void DesktopWindow::ToggleFullscreen() {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool DesktopWindow::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::SetVsync(bool on) {
    if (!window_) return;
    // Adaptive vsync avoids a stutter when a frame runs late; plain vsync otherwise.
    if (!on) SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void DesktopWindow::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void DesktopWindow::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

// Drawable pixels per window unit: 2560 over 1280 gives 2. Mouse positions arrive in window units
// and are multiplied by this. A zero width gives 1, avoiding a division by zero.
float DesktopWindow::pixelScale() const {
    if (!window_) return 1.0f;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return ww > 0 && dw > 0 ? float(dw) / float(ww) : 1.0f;
}

}  // namespace wumple::platform
