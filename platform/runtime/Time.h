// Frame time: real time times the global time scale.
#pragma once

#include <cstdint>

namespace wumple::platform {

struct Time {
    double deltaTime = 0;          // frame time of the current frame (scaled)
    double unscaledDeltaTime = 0;  // real time of the current frame
    double time = 0;               // frame time since start
    double unscaledTime = 0;
    float timeScale = 1.0f;        // 0 freezes frame time
    uint64_t frameCount = 0;
};

// Size of the view the game draws into, in pixels; (0,0) top-left.
struct Screen {
    int width = 1280;
    int height = 720;
    float dpiScale = 1.0f;
    bool mousePointer = false;  // a mouse drives the pointer (set by a desktop window)
    bool drawnPointer = false;  // the game draws its own pointer: the window hides the system one
};

}  // namespace wumple::platform
