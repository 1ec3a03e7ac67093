// A piece of kitchen tableware that plays its own little clip (a rattle, a wobble) when tapped.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class ClipPlayer;
}

namespace wumple {

class Tableware : public platform::Component {
    WUMPLE_COMPONENT(Tableware)
public:
    platform::ClipPlayer* animation = nullptr;  // on this object; found at Awake when unset

    // Plays the clip player's own clip: the one it starts with, else its first.
    void PlayAnimation();

    void Awake() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
