// Puts the pet where the shown room wants it: at the kitchen table, on the bed while it
// sleeps, on the toilet for a moment after the toilet, otherwise on its start point in its
// basket.
#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace wumple {

class AgePlayer;
class Bedroom;
class Bathroom;

class MoveToChair : public platform::Component {
    WUMPLE_COMPONENT(MoveToChair)
public:
    static constexpr float kToiletSeconds = 3;

    platform::Vec3 kitchenPoint{};
    platform::Vec3 startPoint{};
    platform::Vec3 bedPoint{};
    platform::Vec3 toiletPoint{};
    platform::GameObject* kitchen = nullptr;
    platform::GameObject* bathroomRoom = nullptr;
    platform::GameObject* bedroomRoom = nullptr;
    // While this room is shown the pet is left where the stay put it.
    platform::GameObject* hospitalRoom = nullptr;
    platform::GameObject* basket = nullptr;
    AgePlayer* agePlayer = nullptr;  // the shown model's bath flag
    Bedroom* bedroom = nullptr;
    Bathroom* bathroom = nullptr;

    void Update() override;
    void Reflect(platform::Reflector& r) override;

private:
    void MoveTo(platform::Vec3 p);
};

}  // namespace wumple
