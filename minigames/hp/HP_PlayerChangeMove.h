// A pig's hole cycle: it arrives at the hole's x and z at its own height, then pops up with a
// grunt ("HP_Idle").
#pragma once

#include "minigames/hp/HP_HoleMove.h"

namespace wumple {

class HP_PlayerChangeMove : public HP_HoleMove {
    WUMPLE_COMPONENT(HP_PlayerChangeMove)
public:
    static constexpr const char* kPopUpState = "HP_Idle";

    float hp_idle_anim = 1;  // seconds: the pop-up clip
    platform::ParticleEffect* paticlePlayer = nullptr;
    platform::GameObject* playerTransform = nullptr;

    void Reflect(platform::Reflector& r) override;

protected:
    void Settle(platform::GameObject& hole) override;
    platform::ParticleEffect* ArrivalEffect() const override { return paticlePlayer; }
    void PopUp() override;
    float PopUpLength() const override { return hp_idle_anim; }
};

}  // namespace wumple
