// The plunger on the bathroom wall: a tap only makes it pump.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wumple::platform {
class ClipPlayer;
}

namespace wumple {

class Vantuz : public platform::Component {
    WUMPLE_COMPONENT(Vantuz)
public:
    platform::ClipPlayer* animation = nullptr;
    std::string animationClip = "Pump";

    void VantuzAnim();

    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
