// A standing attacker's controller: its idle pose, set from the standing animation's event.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"

namespace wumple {

class CM_Idle : public platform::Component {
    WUMPLE_COMPONENT(CM_Idle)
public:
    platform::Animator* animator = nullptr;

    void Idle() {
        if (animator) animator->SetBool("Idle", true);
    }
    void Reflect(platform::Reflector& r) override {
        Component::Reflect(r);
        r.Field("animator", animator);
        r.Op("Idle", this, &CM_Idle::Idle);
    }
};

}  // namespace wumple
