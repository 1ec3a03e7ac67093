// A bomb's hole cycle: it sits at the hole's own origin and rises without a sound
// ("HP_Bomb_Up").
#pragma once

#include "minigames/hp/HP_HoleMove.h"

namespace wumple {

class HP_BombChangeMove : public HP_HoleMove {
    WUMPLE_COMPONENT(HP_BombChangeMove)
public:
    static constexpr const char* kPopUpState = "HP_Bomb_Up";

    float bomb_up_anim = 1;  // seconds: the pop-up clip
    platform::ParticleEffect* paticlePuziri = nullptr;
    platform::GameObject* bombTransform = nullptr;

    void Reflect(platform::Reflector& r) override;

protected:
    void Settle(platform::GameObject& hole) override;
    platform::ParticleEffect* ArrivalEffect() const override { return paticlePuziri; }
    void PopUp() override;
    float PopUpLength() const override { return bomb_up_anim; }
};

}  // namespace wumple
