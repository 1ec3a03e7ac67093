// Shows a UI element's animation: while it plays the rect swells and shrinks about its size.
// It plays while its clip player plays, or while its controller is out of its idle state, or,
// with neither, whenever the element is shown (a ring spinning up, a glowing badge).
#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
class ClipPlayer;
}

namespace wumple {

class UiPulse : public platform::Component {
    WUMPLE_COMPONENT(UiPulse)
public:
    platform::ClipPlayer* player = nullptr;
    platform::Animator* animator = nullptr;
    std::string idleState = "Idle";
    float amount = 0.12f;  // fraction of the size
    float period = 0.6f;   // seconds per swell
    bool hiddenWhileIdle = false;  // the element's picture or text only shows while it plays

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    bool Playing() const;
    platform::Vec2 rest_{};
    bool hasRest_ = false;
    float t_ = 0;
};

}  // namespace wumple
