// The aquarium's fish: it swims about, leaps at a tap (which pleases the pet once it lands) and
// circles when food comes.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class Wumple;
class GameSound;
class ParametrsMain;

class Fish : public platform::Component {
    WUMPLE_COMPONENT(Fish)
public:
    platform::Animator* animator = nullptr;  // "IdleFish", bools "FishJump" and "CircleFish"
    float FishJumpClip = 1.2f;               // the leap's length, seconds
    float AddHappyFishJump = 3;
    ::wumple::Wumple* wumple = nullptr;
    ::wumple::GameSound* GameSound = nullptr;
    ParametrsMain* parametrsMain = nullptr;

    void JumpFish();

    void Start() override;
    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence JumpSequence();
};

}  // namespace wumple
