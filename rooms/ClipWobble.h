// Shows a clip player's clip on a room part: while a clip plays, the part rocks about its rest
// pose and settles by the clip's end (plates rattling, utensils swinging, the toy mouse). Or, with
// an animator and its states, it rocks for `seconds` each time the animator enters one of them
// (the gift box shaking at a tap).
#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ClipPlayer;
}

namespace wumple {

class ClipWobble : public platform::Component {
    WUMPLE_COMPONENT(ClipWobble)
public:
    platform::ClipPlayer* player = nullptr;  // null: the one on this object
    platform::Vec3 axis{0, 0, 1};
    float degrees = 12;  // rocking amplitude at the clip's start
    float hop = 0;       // how high the part hops, in its parent's units
    float swings = 3;    // rocks per clip
    bool turn = false;   // turns once round `axis` per clip instead of rocking (the carousel)
    // Off when something else places the part (a drag): the rock then only turns it, never moves it.
    bool ownsPosition = true;
    platform::Animator* animator = nullptr;  // set: follows these states instead of a clip player
    std::vector<std::string> states;
    float seconds = 0.6f;  // one rock of an animator's state; a state entered meanwhile adds none

    void Start() override;
    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;

private:
    // 0..1 through the current rock, or < 0 when at rest.
    float Progress();

    platform::Vec3 restPosition_{};
    platform::Quat restRotation_{};
    std::string lastState_;
    float rockTime_ = -1;  // seconds into an animator-started rock; < 0 none
};

}  // namespace wumple
