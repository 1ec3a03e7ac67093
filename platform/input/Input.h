// Pointer, touch and keyboard state of the current frame. Backends and the script runner queue
// raw input; it takes effect when the next frame begins, in the order it was queued.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace wumple::platform {

enum class PointerAction { Down, Move, Up };

struct PointerSample {
    PointerAction action;
    Vec2 position;      // screen pixels, (0,0) top-left
    int pointerId = 0;  // 0 = mouse or first finger
    bool touch = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    void QueuePointer(PointerAction action, Vec2 position, int pointerId = 0, bool touch = false);
    // Key names: "A".."Z", "0".."9", "F1".."F12", "Escape", "Space", "Return", "Tab".
    void QueueKeyDown(std::string key);
    void QueueKeyUp(std::string key);

    void BeginFrame();

    // The primary pointer (mouse, or the first finger).
    bool GetPointerDown() const { return downThisFrame_; }
    bool GetPointerUp() const { return upThisFrame_; }
    bool GetPointer() const { return held_; }
    Vec2 pointerPosition() const { return position_; }
    Vec2 pointerDelta() const { return delta_; }

    bool GetKeyDown(std::string_view key) const;
    bool GetKey(std::string_view key) const;

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_[static_cast<std::size_t>(i)]; }

    // Every pointer sample of this frame, in order; the event system routes them one by one.
    const std::vector<PointerSample>& samples() const { return frameSamples_; }

private:
    std::vector<PointerSample> queued_;
    std::vector<PointerSample> frameSamples_;
    std::vector<std::string> queuedKeysDown_, queuedKeysUp_;
    std::vector<std::string> keysDown_, keysHeld_;
    std::vector<Touch> touches_;
    bool downThisFrame_ = false, upThisFrame_ = false, held_ = false;
    Vec2 position_{}, delta_{};
};

}  // namespace wumple::platform
