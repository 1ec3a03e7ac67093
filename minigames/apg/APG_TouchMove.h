// Moves the pet of the gift-catching game left and right as the player drags sideways; a mostly
// vertical drag does not move it. The pet stays on the ground.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class APG_TouchMove : public platform::Component {
    WUMPLE_COMPONENT(APG_TouchMove)
public:
    float speedMove = 0.0075f;  // world units per pixel of sideways drag
    float MoveXLeftLimit = -3.4f;
    float MoveXRightLimit = 3.4f;
    float startPosY = 0;
    platform::Animator* animator = nullptr;

    void Update() override;
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
