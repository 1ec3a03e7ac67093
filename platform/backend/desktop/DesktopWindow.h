// The desktop window: an SDL2 window with an OpenGL 3.3 core context, vsync and fullscreen.
#pragma once

#include <string>
#include <string_view>

struct SDL_Window;

namespace wumple::platform {

struct DesktopOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Wumple";

    // "WxH" as given to --window; false (and nothing changed) unless both sides are 64..16384.
    static bool ParseWindowSize(std::string_view text, int& width, int& height);
};

class DesktopWindow {
public:
    DesktopWindow() = default;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow() { Close(); }

    // False with a one-line message when there is no display or no usable OpenGL.
    bool Open(const DesktopOptions& options, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    void ToggleFullscreen();
    bool isFullscreen() const;
    void SetVsync(bool on);
    void Swap();

    // Size of what we draw into, in pixels (bigger than the window size on high-DPI screens).
    void DrawableSize(int& width, int& height) const;
    // Pixels per window coordinate; SDL reports mouse positions in window coordinates.
    float pixelScale() const;
    // Scale for text and widgets: the pixel scale, or the monitor's DPI when that says more.
    float dpiScale() const { return dpiScale_; }

    SDL_Window* sdl() const { return window_; }
    void* glContext() const { return context_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoInit_ = false;
    float dpiScale_ = 1.0f;
};

}  // namespace wumple::platform
