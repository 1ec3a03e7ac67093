// The kitchen tap: water runs for the length of the tap's clip, driven by the animation bool
// "Water".
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class Kran : public platform::Component {
    WUMPLE_COMPONENT(Kran)
public:
    platform::Animator* animator = nullptr;
    float waterClip = 2.0f;  // length of the tap's clip, seconds: how long the water runs

    platform::Sequence Water();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
