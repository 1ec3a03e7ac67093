// While an attack runs the care buttons cannot be pressed, the shower arm goes up, the food
// menu closes and the thought cloud hides; in peace they come back.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple::platform {
class Button;
}

namespace wumple {

class Attack;
class ZB_Dush_UpDown;
class ZB_FoodButton;

class Attack_Disable_Buttons : public platform::Component {
    WUMPLE_COMPONENT(Attack_Disable_Buttons)
public:
    Attack* attack = nullptr;
    std::vector<platform::Button*> buttons;
    ZB_Dush_UpDown* zb_dush_upDown = nullptr;
    platform::GameObject* foodMenu = nullptr;
    platform::GameObject* cloud = nullptr;
    ZB_FoodButton* zb_foodButton = nullptr;  // told its menu is closed

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
