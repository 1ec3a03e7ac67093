// The toy UFO on the living-room floor: a tap sends it up for one flight round the room.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class ClipPlayer;
}

namespace wumple {

class ParametrsMain;

class UFO : public platform::Component {
    WUMPLE_COMPONENT(UFO)
public:
    platform::ClipPlayer* clipPlayer = nullptr;
    float animationClip = 3;  // the flight's length, seconds
    float AddHappyUfoFloat = 5;
    bool isGo = false;
    ParametrsMain* parametrsMain = nullptr;

    // Starts a flight unless one is on; true when it started.
    bool UFOGo();

    void Start() override;
    void OnDisable() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence FlySequence();
};

}  // namespace wumple
