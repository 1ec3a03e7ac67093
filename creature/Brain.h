// The brain in a jar on the shelf: a tap makes it squelch and wobble.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class Room_sounds;

class Brain : public platform::Component {
    WUMPLE_COMPONENT(Brain)
public:
    bool isPick = false;
    platform::Animator* animator = nullptr;
    float pickAnim = 0.8f;
    Room_sounds* room_Sounds = nullptr;
    platform::GameObject* body = nullptr;  // the part that wobbles

    void Pick();

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence PickCorut();
    float t_ = 0;
};

}  // namespace wumple
