// The food button: opens and closes the food menu.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace wumple {

// Shows or hides the menu object and tracks its state in isOpen. OpenFoodMenu is a toggle, so a
// second call hides the menu again.
class ZB_FoodButton : public platform::Component {
    WUMPLE_COMPONENT(ZB_FoodButton)
public:
    platform::GameObject* foodMenu = nullptr;
    bool isOpen = false;

    void OpenFoodMenu() {
        // isOpen still holds the old state here, so the flip must follow: false shows the menu,
        // then becomes true.
        if (foodMenu) foodMenu->SetActive(!isOpen);
        isOpen = !isOpen;
    }
    void CloseFoodMenu() {
        if (foodMenu) foodMenu->SetActive(false);
        isOpen = !isOpen;
    }
    void Reflect(platform::Reflector& r) override {
        Component::Reflect(r);
        r.Field("foodMenu", foodMenu);
        r.Field("isOpen", isOpen);
        r.Op("OpenFoodMenu", this, &ZB_FoodButton::OpenFoodMenu);
        r.Op("CloseFoodMenu", this, &ZB_FoodButton::CloseFoodMenu);
    }
};

}  // namespace wumple
