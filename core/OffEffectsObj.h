// Keeps the tears hidden where crying makes no sense: the gift box, the egg and a sleeping pet.
#pragma once

#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;
class Bedroom;

class OffEffectsObj : public platform::Component {
    WUMPLE_COMPONENT(OffEffectsObj)
public:
    AgePlayer* agePlayer = nullptr;
    Bedroom* bedroom = nullptr;
    platform::GameObject* tearsLeft = nullptr;
    platform::GameObject* tearsRight = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;
};

}  // namespace wumple
