// The bar of room buttons: the button of the room on show stands out (its marker shows and it
// sits a little larger), so the player always sees where the pet is.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace wumple {

class RoomNavBar : public platform::Component {
    WUMPLE_COMPONENT(RoomNavBar)
public:
    // One entry per button, in the same order.
    std::vector<platform::GameObject*> rooms;
    std::vector<platform::GameObject*> buttons;
    std::vector<platform::GameObject*> markers;
    float currentScale = 1.15f;

    void LateUpdate() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
