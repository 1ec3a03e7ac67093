// The collider a fresh press lands on: a ray from the main camera through the primary pointer,
// for the room parts that watch presses themselves instead of waiting for pointer events.
#pragma once

namespace wumple::platform {
class Component;
class Collider;
}  // namespace wumple::platform

namespace wumple {

// The nearest collider under the primary pointer if it went down this frame; null otherwise
// (no press, no main camera, or nothing hit).
platform::Collider* PressedCollider(const platform::Component& watcher);

}  // namespace wumple
