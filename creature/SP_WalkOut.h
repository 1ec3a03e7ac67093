// The parasite's outings: it stays in its place for a while, goes out for a while, comes back.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class Parasite_Animation;

class SP_WalkOut : public platform::Component {
    WUMPLE_COMPONENT(SP_WalkOut)
public:
    Parasite_Animation* parasite_animation = nullptr;
    float timerPlace = 0, timerOut = 0;
    float needPlaceTime = 20, needOutTime = 8;
    bool isPlace = true, isOut = false;

    // The walk's animation event: its footsteps.
    void WalkSound();

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
