// The tapping game's hearts: a tapped bomb takes the first; the last one loses the game.
#pragma once

#include "minigames/HeartRow.h"
#include "platform/scene/Component.h"

namespace wumple {

class HP_FinishGame;

class HP_Hearts : public platform::Component {
    WUMPLE_COMPONENT(HP_Hearts)
public:
    HeartRow hearts;  // healthCount, heartsList, the icon's template and heartsObjParent
    HP_FinishGame* hp_FinishGame = nullptr;

    void DamageHealt();

    void Start() override { hearts.Create(); }
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
