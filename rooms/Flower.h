// The bedroom's flower: it greets the player when tapped and sleeps while the pet sleeps.
#pragma once

#include "platform/scene/Component.h"

namespace wumple::platform {
class Animator;
}

namespace wumple {

class Flower : public platform::Component {
    WUMPLE_COMPONENT(Flower)
public:
    static constexpr float kHiSeconds = 2;
    platform::Animator* animator = nullptr;  // bools "HiFlower" and "SleepFlower"

    void HiAnimFlower();
    void SleepFlower();
    void UnSleepFlower();

    void Reflect(platform::Reflector& r) override;

private:
    platform::Sequence HiSequence();
};

}  // namespace wumple
