/*
 * Collects raw pointer and key input in queues and turns it into per-frame state when BeginFrame
 * runs. Between two BeginFrame calls the visible state stays the same, and new input waits in the
 * queues. Pointer samples update the touch list and, for pointer 0, the primary pointer as well.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace wumple::platform {

void Input::QueuePointer(PointerAction action, Vec2 position, int pointerId, bool touch) {
    queued_.push_back({action, position, pointerId, touch});
}

void Input::QueueKeyDown(std::string key) { queuedKeysDown_.push_back(std::move(key)); }
void Input::QueueKeyUp(std::string key) { queuedKeysUp_.push_back(std::move(key)); }

void Input::BeginFrame() {
    frameSamples_.swap(queued_);
    queued_.clear();
    downThisFrame_ = upThisFrame_ = false;
    Vec2 start = position_;

    // Touches that ended last frame are gone; the rest are stationary until they move.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    for (const PointerSample& s : frameSamples_) {
        if (s.touch) {
            auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == s.pointerId; });
            if (s.action == PointerAction::Down) {
                // A second Down for a finger already in the list is ignored here.
                if (it == touches_.end()) touches_.push_back({s.pointerId, s.position, {}, TouchPhase::Began});
            } else if (it != touches_.end()) {
                // Movement adds up over the frame: samples at 10, 14 and 20 give a delta of 10.
                it->deltaPosition += s.position - it->position;
                it->position = s.position;
                if (s.action == PointerAction::Up) it->phase = TouchPhase::Ended;
                else if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            }
        }
        if (s.pointerId != 0) continue;
        position_ = s.position;
        if (s.action == PointerAction::Down) {
            // A press and release in one frame set both flags and leave held_ false, so a quick
            // tap is still seen.
            downThisFrame_ = true;
            held_ = true;
        } else if (s.action == PointerAction::Up) {
            upThisFrame_ = true;
            held_ = false;
        }
    }
    delta_ = position_ - start;

    keysDown_.clear();
    for (auto& k : queuedKeysDown_) {
        keysDown_.push_back(k);
        // Repeated downs enter the held list once.
        if (std::find(keysHeld_.begin(), keysHeld_.end(), k) == keysHeld_.end()) keysHeld_.push_back(k);
    }
    // Releases come after presses, so a key tapped within one frame shows in GetKeyDown but not in
    // GetKey.
    for (auto& k : queuedKeysUp_) std::erase(keysHeld_, k);
    queuedKeysDown_.clear();
    queuedKeysUp_.clear();
}

bool Input::GetKeyDown(std::string_view key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

bool Input::GetKey(std::string_view key) const {
    return std::find(keysHeld_.begin(), keysHeld_.end(), key) != keysHeld_.end();
}

}  // namespace wumple::platform
