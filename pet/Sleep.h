// On each pet model: keeps the model's "Sleep" animation in step with the bedroom, and wakes
// the pet as soon as the bedroom is no longer on screen.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class Bedroom;

class Sleep : public platform::Component {
    WUMPLE_COMPONENT(Sleep)
public:
    Bedroom* bedroom = nullptr;
    platform::Animator* animator = nullptr;  // null: the one on this object

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
